// SPDX-License-Identifier: MIT
#include "asset_generator/hands_and_feet.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "asset_generator/smooth_path.h"

namespace tarvelin {

namespace {

// The hanging hand bends a little at the wrist, nearer the vertical than the forearm.
constexpr double kWristBendDegrees = 4;

// Points of the hand: along runs from the wrist (0) to the fingertips (1),
// across is outward from the body in ArmGirth units.
class HandFrame {
 public:
  HandFrame(const Figure& f, double side) : side_(side), girth_(ArmGirth(f)) {
    const LimbAxis arm = ArmAxis(f, side);
    const QPointF forearm = arm.end - arm.start;
    const double angle = (f.Shape().arm_angle_degrees - kWristBendDegrees) * std::numbers::pi / 180;
    wrist_ = arm.At(kWrist);
    down_ = QPointF(side * std::sin(angle), std::cos(angle)) * (1 - kWrist) *
            std::hypot(forearm.x(), forearm.y());
    out_ = QPointF(side * std::cos(angle), -std::sin(angle)) * girth_;
  }

  QPointF At(double along, double across) const { return wrist_ + down_ * along + out_ * across; }
  QPointF Tip() const { return wrist_ + down_; }
  QPointF Wrist() const { return wrist_; }
  double Girth() const { return girth_; }
  bool OuterIsRight() const { return side_ > 0; }

 private:
  double side_;
  double girth_;
  QPointF wrist_;
  QPointF down_;
  QPointF out_;
};

}  // namespace

void AddHand(const Figure& f, double side, FigureParts& parts) {
  const BodyShape& s = f.Shape();
  const HandFrame hand(f, side);
  const double g = hand.Girth();
  // Back of the hand and fingers; it starts inside the forearm so that the two
  // surfaces meet without a crease. The fingertips curl in towards the thigh.
  const std::vector<LimbStation> stations = {
      {-0.25, 0.1 * g, 0.09 * g},   {0.0, 0.105 * g, 0.088 * g},
      {0.22, 0.13 * g, 0.085 * g},  {0.45, 0.14 * g, 0.08 * g},
      {0.66, 0.125 * g, 0.072 * g}, {0.86, 0.09 * g, 0.058 * g},
      {0.96, 0.045 * g, 0.03 * g},  {1.0, 0, 0},
  };
  parts.solids.push_back(
      {LimbPath(hand.Wrist(), hand.Tip(), stations, hand.OuterIsRight()), f.Px(0.12), 0, s.skin});
  // The thumb lies along the inner side in front of the palm, its tip free of
  // the index finger.
  const QPainterPath thumb = SmoothClosedPath({{hand.At(0.06, -0.04)},
                                               {hand.At(0.2, -0.12)},
                                               {hand.At(0.4, -0.14)},
                                               {hand.At(0.56, -0.12)},
                                               {hand.At(0.64, -0.08)},
                                               {hand.At(0.58, -0.045)},
                                               {hand.At(0.34, -0.02)}});
  parts.solids.push_back({thumb, f.Px(0.06), f.Px(0.08), s.skin});
  parts.marks.push_back(
      {SmoothOpenPath({hand.At(0.5, -0.04), hand.At(0.62, -0.05), hand.At(0.7, -0.075)}), 0.03 * g,
       s.skin * 0.4, 0.6});
  // Knuckles catch the light; the fingers part in shallow grooves.
  parts.relief.push_back({Blob(hand.At(0.45, 0.03), 0.1 * g, 0.05 * g), 0, 0.5, 0.5});
  for (double across : {-0.02, 0.045}) {
    const QPainterPath groove =
        SmoothOpenPath({hand.At(0.64, across), hand.At(0.93, across * 0.6)});
    parts.relief.push_back({groove, 0.012 * g, -0.6, 0.3});
    parts.marks.push_back({groove, 0.012 * g, s.skin * 0.55, 0.35});
  }
}

void AddFoot(const Figure& f, double side, FigureParts& parts) {
  const BodyShape& s = f.Shape();
  const double k = s.female ? 0.88 : 1.0;
  // Offsets outward from the ankle's centre line, in heads.
  const auto p = [&](double out, double y) { return f.Body(side * (0.46 + out * k), y); };
  // The ankle narrows to the instep, which fans out to the toes; the inner
  // ankle bone stands higher than the outer, the big toe longest on the inside.
  const QPainterPath foot = SmoothClosedPath({{p(-0.115, 6.88)},
                                              {p(0.11, 6.88)},
                                              {p(0.125, 7.04)},
                                              {p(0.16, 7.18)},
                                              {p(0.23, 7.34)},
                                              {p(0.255, 7.45)},
                                              {p(0.2, 7.515)},
                                              {p(0.06, 7.535)},
                                              {p(-0.1, 7.535)},
                                              {p(-0.185, 7.51)},
                                              {p(-0.205, 7.42)},
                                              {p(-0.17, 7.24)},
                                              {p(-0.135, 7.06)},
                                              {p(-0.125, 6.96)}});
  parts.solids.push_back({foot, f.Px(0.16), f.Px(0.12), s.skin});
  // Foreshortened: the toes come nearer the viewer than the ankle, so the instep
  // faces up into the light.
  parts.relief.push_back({Blob(p(0.02, 7.45), f.Px(0.2), f.Px(0.14)), 0, 3.0, 1.8});
  parts.relief.push_back({Blob(p(-0.125, 6.98), f.Px(0.04), f.Px(0.05)), 0, 0.6, 0.5});
  parts.relief.push_back({Blob(p(0.12, 7.04), f.Px(0.04), f.Px(0.05)), 0, 0.6, 0.5});
  // The instep runs down to the big toe; the toes come forward from a shallow
  // crease and part in short grooves.
  parts.relief.push_back(
      {SmoothOpenPath({p(0.0, 7.0), p(-0.05, 7.22), p(-0.1, 7.4)}), f.Px(0.1), 0.7, 0.8});
  parts.relief.push_back(
      {SmoothOpenPath({p(-0.19, 7.42), p(0.0, 7.4), p(0.22, 7.4)}), f.Px(0.03), -0.35, 0.6});
  for (double out : {-0.07, 0.04, 0.13}) {
    const QPainterPath groove = SmoothOpenPath({p(out, 7.41), p(out + 0.015, 7.54)});
    parts.relief.push_back({groove, f.Px(0.02), -0.5, 0.3});
    parts.marks.push_back({groove, f.Px(0.03), s.skin * 0.35, out < 0 ? 0.9 : 0.7});
  }
}

}  // namespace tarvelin
