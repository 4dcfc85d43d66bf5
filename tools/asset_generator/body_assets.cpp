// SPDX-License-Identifier: MIT
#include "asset_generator/body_assets.h"

#include <string>

#include "asset_generator/body_renderer.h"
#include "asset_generator/body_shape.h"
#include "asset_generator/figure_parts.h"
#include "asset_generator/output_files.h"
#include "base/error.h"
#include "files/body_image.h"

namespace tarvelin {

namespace {

// The body as stored: opaque, black outside the figure's box. A figure that
// strays out of the box is a design fault, reported rather than clipped.
TBitmap32 ToBodyImage(const QImage& grey, const std::string& stem) {
  TBitmap32 body(grey.width(), grey.height());
  for (int y = 0; y < grey.height(); ++y) {
    for (int x = 0; x < grey.width(); ++x) {
      const int v = qRed(grey.pixel(x, y));
      if (v != 0 && !kFigureBox.contains(x, y)) {
        throw Error(stem + " strays out of its box at " + std::to_string(x) + "," +
                    std::to_string(y));
      }
      const auto level = static_cast<std::uint8_t>(v);
      body.SetPixel(x, y, Color32(level, level, level, 255));
    }
  }
  return body;
}

}  // namespace

void WriteBodyAssets(const QString& root) {
  for (const BodyShape& shape : BodyShapes()) {
    const QImage grey = RenderBody(BuildFigureParts(shape));
    const QString stem = QString::fromStdString(shape.file_stem);
    WriteFileBytes(root + "/assets/bodies/" + stem + ".body",
                   EncodeBodyImage(ToBodyImage(grey, shape.file_stem)));
    WritePng(root + "/docs/bodies/" + stem + "_1x.png", grey);
    WritePng(root + "/docs/bodies/" + stem + "_3x.png",
             grey.scaled(grey.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  }
}

}  // namespace tarvelin
