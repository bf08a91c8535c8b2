#pragma once
// The user's mouse for the fast-run estimates, one per contest class, kept in the settings
// (group MouseProfile/classic and MouseProfile/halfsize; SI units). Missing or unusable stored
// figures give the class's defaults.

#include "core/MouseProfile.h"

namespace varnok {

MouseProfile LoadMouseProfile(bool halfSize);
void SaveMouseProfile(bool halfSize, const MouseProfile& profile);
// The stored profile of the class a maze of this size belongs to.
MouseProfile MouseProfileForMaze(int width, int height);

}  // namespace varnok
