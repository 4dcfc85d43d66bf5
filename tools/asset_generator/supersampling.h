// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

#include "asset_generator/float_field.h"

namespace tarvelin {

// The mean of each factor x factor block of tone (0..1) as an opaque grey
// picture: red, green and blue equal in every pixel.
QImage DownsampledGrey(const FloatField& tone, int factor);

// The mean of each factor x factor block of image, alpha weighted, as
// non-premultiplied ARGB: anti-aliased edges for art drawn at factor times its size.
QImage Downsampled(const QImage& image, int factor);

}  // namespace tarvelin
