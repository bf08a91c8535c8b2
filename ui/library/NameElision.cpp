#include "ui/library/NameElision.h"

#include <algorithm>

namespace varnok {

namespace {

const QString kEllipsis(QChar(0x2026));

qsizetype CommonPrefix(const QString& a, const QString& b) {
    const qsizetype most = std::min(a.size(), b.size());
    qsizetype n = 0;
    while (n < most && a[n] == b[n]) ++n;
    return n;
}

qsizetype CommonSuffix(const QString& a, const QString& b) {
    const qsizetype most = std::min(a.size(), b.size());
    qsizetype n = 0;
    while (n < most && a[a.size() - 1 - n] == b[b.size() - 1 - n]) ++n;
    return n;
}

}  // namespace

std::pair<qsizetype, qsizetype> DistinguishingPart(const QString& name, const QString& before,
                                                   const QString& after) {
    qsizetype begin = std::max(CommonPrefix(name, before), CommonPrefix(name, after));
    qsizetype end =
        name.size() - std::max(CommonSuffix(name, before), CommonSuffix(name, after));
    // A name that is another's start or end with more added differs only in the added part.
    if (begin >= end) {
        begin = std::min(begin, name.size());
        end = std::max(end, begin);
        if (begin == end) return {0, name.size()};
    }
    // Whole words: "2012" rather than the "2" that "2013" left.
    while (begin > 0 && name[begin - 1].isLetterOrNumber()) --begin;
    while (end < name.size() && name[end].isLetterOrNumber()) ++end;
    return {begin, end};
}

QString ElideKeeping(const QString& name, std::pair<qsizetype, qsizetype> keep, int width,
                     const std::function<int(const QString&)>& measure) {
    if (measure(name) <= width) return name;
    if (keep.first == 0 && keep.second == name.size()) {
        // Nothing shared with the neighbours: the middle goes, as everywhere else.
        for (qsizetype n = name.size() - 1; n > 0; --n) {
            const QString text = name.left((n + 1) / 2) + kEllipsis + name.right(n / 2);
            if (measure(text) <= width) return text;
        }
        return kEllipsis;
    }
    const QString head = name.left(keep.first);
    const QString kept = name.mid(keep.first, keep.second - keep.first);
    const QString tail = name.mid(keep.second);
    // The name's start shortened, its distinguishing part and end whole.
    for (qsizetype h = head.size() - 1; h >= 0; --h) {
        const QString text = head.left(h) + kEllipsis + kept + tail;
        if (measure(text) <= width) return text;
    }
    // Then the end shortened from its start, keeping the extension longest.
    for (qsizetype t = tail.size() - 1; t >= 0; --t) {
        const QString text =
            kEllipsis + kept + (t > 0 ? kEllipsis + tail.right(t) : QString());
        if (measure(text) <= width) return text;
    }
    // The distinguishing part itself is too wide: its start, as much as fits.
    for (qsizetype k = kept.size() - 1; k > 0; --k) {
        const QString text = kEllipsis + kept.left(k) + kEllipsis;
        if (measure(text) <= width) return text;
    }
    return kEllipsis;
}

}  // namespace varnok
