#pragma once

#include <QFont>

// The window layouts give font heights in pixels: a negative height is the character height, a
// positive one the height of the whole character cell (ascent plus descent).
void setDesignHeight(QFont &font, int height);
