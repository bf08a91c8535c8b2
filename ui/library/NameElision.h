#pragma once
// Shortening file names that share most of their text ("alljapan-2012-fin.txt",
// "alljapan-2013-fin.txt") so that what tells them apart stays visible: a plain middle elision
// would show the same "alljapan…-fin.txt" for all of them.

#include <QString>
#include <functional>
#include <utility>

namespace varnok {

// The run of name that differs from the names before and after it, widened to whole words
// (letters and digits): [begin, end) in characters. All of name when it shares nothing with them.
std::pair<qsizetype, qsizetype> DistinguishingPart(const QString& name, const QString& before,
                                                   const QString& after);

// name, shortened with "…" where needed to fit width as measure reckons it, keeping
// [keepFrom, keepTo) whole and then as much of what follows it (the extension) and of the
// name's start as fits.
QString ElideKeeping(const QString& name, std::pair<qsizetype, qsizetype> keep, int width,
                     const std::function<int(const QString&)>& measure);

}  // namespace varnok
