// SPDX-License-Identifier: MIT
// The magnifier: the zoom label and the enlarged square under the last point.
#include "app/form/tform1.h"
#include "preview/magnifier.h"
#include "preview/view_geometry.h"

namespace tarvelin {

namespace {

// With X at most 260 the sampled square never reaches the magnifier itself.
constexpr int kMaxMouseX = kBodyWidth;

}  // namespace

void TForm1::UpdateZoom(int X, int Y) {
  ShowZoomCaption(X, Y);
  // The picture the preview displays now, which a pending repaint has not changed yet.
  Image2->Present(Magnify(Image->DisplayedPicture(), X, Y, ZoomBar->value(), scene_.View().Color));
}

void TForm1::ImageMouseMove(int X, int Y) {
  ZoomBar->setFocus();
  if (X > kMaxMouseX) X = kMaxMouseX;
  scene_.MouseX = X;
  scene_.MouseY = Y;
  UpdateZoom(scene_.MouseX, scene_.MouseY);
}

void TForm1::ZoomBarChange() { UpdateZoom(scene_.MouseX, scene_.MouseY); }

}  // namespace tarvelin
