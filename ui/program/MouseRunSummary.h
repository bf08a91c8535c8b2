#pragma once
// The lines of a program run's result box that judge it: the time of its best run as it drove it
// against the fastest route over what it explored, and where its map was wrong.

#include <QString>

#include "core/MouseProfile.h"
#include "program/MouseProtocol.h"

namespace varnok {

// "最良走行 7.91 秒 / 探索済みの最速経路 6.20 秒" and "地図の誤り 3 か所 (最初の誤った壁は 12
// コマンド目)".
QString MouseRunSummary(const MouseProtocol& mouse, const WallMap& trueMaze,
                        const MouseProfile& profile);

}  // namespace varnok
