// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace tarvelin {

// Item art drawn to fit the man at offset 0, 0, each the size of a body image.

// A belted tunic in greys only (red = green = blue), on opaque black.
QImage SampleTunic();
// A leather vest in colour, on opaque black.
QImage SampleVest();
// A shoulder mantle on a transparent ground, its hem fading out.
QImage SampleMantle();
// A silk sash from shoulder to hip with soft translucent edges, on a transparent ground.
QImage SampleSash();

}  // namespace tarvelin
