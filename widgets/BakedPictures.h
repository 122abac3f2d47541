// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QImage>

// Pictures built into the program as the pixels they are drawn from. The build decodes them from
// the assets (assets/bake_pictures.cpp); a start of the program then loads no decoder, decodes
// nothing, and draws them straight from the program's own read-only data.

// One image: its size, its pixel format and rows of 4 bytes a pixel.
struct BakedFrame
{
    int width;
    int height;
    QImage::Format format;
    const unsigned char *pixels;
};

struct BakedPicture
{
    const BakedFrame *frames;
    int frameCount;

    // The first image, over the built-in pixels: no copy is made until something would change it.
    QImage image() const;
    // Every image, each as one size of an icon.
    QIcon icon() const;
};

// assets/intro.jpg: the test window's intro picture.
extern const BakedPicture kIntroPicture;
// The same picture drawn for screens of twice the density, from its drawing (assets/intro.svg).
extern const BakedPicture kIntroPicture2x;
// The intro picture with its words in another language (assets/intro-<code>.svg), at both
// densities; the table of languages (desktop/Language.cpp) names which is whose.
extern const BakedPicture kIntroPictureRu;
extern const BakedPicture kIntroPictureRu2x;
extern const BakedPicture kIntroPictureUk;
extern const BakedPicture kIntroPictureUk2x;
// assets/lexorin.ico: the program's icon, one image for each of its sizes.
extern const BakedPicture kProgramIcon;
