// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QObject>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/form/tform1.h"
#include "preview/client_bodies.h"

namespace tarvelin {

// The game client's own bodies, in the menu "Klient": with a client folder
// chosen, the four bodies of the body radio group are the client's body gumps
// and the gargoyle man and woman are two more choices, checkable menu items kept
// consistent with the group; the skin hue recolours them as the game does. The
// folder and the skin hue are remembered between runs.
class ClientFeature : public QObject {
  Q_OBJECT

 public:
  // Adds the menu to form, and once the window has read its hue table (the
  // event is queued after the window's start-up), takes up the remembered
  // folder and skin hue. form must outlive the feature.
  explicit ClientFeature(TForm1& form);

  QAction* mnChooseClient;   // "Vybrat složku klienta…"
  QAction* mnBuiltInBodies;  // "Vestavěná těla"
  QAction* mnGargoyle;       // "Gargoyl", body kGargoyleMan
  QAction* mnGargoyleWoman;  // "Gargoylka", body kGargoyleWoman
  QAction* mnSkinHue;        // "Barva kůže…"

  // The menu items' handlers.
  void ChooseClientClick();
  void BuiltInBodiesClick();
  void GargoyleClick(int body, bool checked);
  void SkinHueClick();

  // The client folder's bodies, or null while the built-in ones are shown.
  const ClientBodies* Client() const { return client_ ? &*client_ : nullptr; }
  std::int32_t SkinHue() const { return skin_hue_; }

 signals:
  // The scene was given other bodies or shown another body through this menu:
  // a client folder, the built-in bodies, a skin hue, a gargoyle.
  void BodiesShown();

 private:
  // The remembered folder and skin hue; a folder that no longer reads is
  // forgotten, with one message, and the built-in bodies stay.
  void Restore();
  // Makes bodies' folder the client folder: its hues.mul when the program's
  // folder had none, its bodies in the scene, the menu items enabled.
  void UseClient(ClientBodies bodies);
  // The client's bodies under the skin hue in the scene; a skin hue the hue
  // table lacks is dropped, and reported once the bodies are shown.
  void ShowClientBodies();
  void ShowBodies(std::vector<TBitmap32> bodies);
  // Draws the chosen body again: the gargoyle chosen, else the group's body
  // through the group's own handler.
  void ChooseShownBody();
  // A body of the radio group was chosen: no gargoyle is.
  void FollowRadioGroup();
  void SetGargoyle(int body);
  void UpdateItems();

  TForm1& form_;
  std::vector<TBitmap32> built_in_;  // empty until client bodies first replace them
  std::optional<ClientBodies> client_;
  std::int32_t skin_hue_ = 0;
  int gargoyle_ = -1;    // the gargoyle body chosen, or -1 when the group's body is
  int group_index_ = 0;  // the group's body before a gargoyle was chosen
};

}  // namespace tarvelin
