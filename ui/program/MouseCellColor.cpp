/*
 * Maps each protocol colour letter to a fixed RGB colour with one switch. Each upper-case letter
 * gives a darker shade of its lower-case colour (for example 'B' is 0,0,139 and 'b' is 0,0,255).
 */
#include "ui/program/MouseCellColor.h"

#include <QColor>

namespace varnok {

QColor MouseCellColor(char letter) {
    switch (letter) {
        case 'k':
            return {0, 0, 0};
        case 'b':
            return {0, 0, 255};
        case 'a':
            return {128, 128, 128};
        case 'c':
            return {0, 255, 255};
        case 'g':
            return {0, 255, 0};
        case 'o':
            return {255, 165, 0};
        case 'r':
            return {255, 0, 0};
        case 'w':
            return {255, 255, 255};
        case 'y':
            return {255, 255, 0};
        case 'B':
            return {0, 0, 139};
        case 'C':
            return {0, 139, 139};
        case 'A':
            return {64, 64, 64};
        case 'G':
            return {0, 100, 0};
        case 'R':
            return {139, 0, 0};
        case 'Y':
            return {139, 139, 0};
        // Any other byte, including a letter with no entry such as 'K' or 'O', gives the same
        // black as 'k', so it cannot be told apart from 'k' on screen.
        default:
            return {0, 0, 0};
    }
}

}  // namespace varnok
