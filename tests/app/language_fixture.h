// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSpinBox>
#include <QXmlStreamReader>
#include <vector>

#include "app/startup/language.h"
#include "window_fixture.h"

namespace tarvelin::testing {

// The window in English for as long as it lives, in Czech again after.
class InEnglish {
 public:
  InEnglish() { UseLanguage(Language::kEnglish); }
  ~InEnglish() { UseLanguage(Language::kCzech); }
  InEnglish(const InEnglish&) = delete;
  InEnglish& operator=(const InEnglish&) = delete;
};

// The entries of translations/tarvelin_en.ts as the repository holds it.
struct TranslationEntry {
  QString context, source, translation;
  bool unfinished = false;
};

inline std::vector<TranslationEntry> ReadTranslationFile() {
  QFile file(TARVELIN_SOURCE_DIR "/translations/tarvelin_en.ts");
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName();
  std::vector<TranslationEntry> entries;
  QString context;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"name") {
      context = xml.readElementText();
    } else if (xml.name() == u"message") {
      entries.push_back({context, {}, {}, false});
    } else if (xml.name() == u"source") {
      entries.back().source = xml.readElementText();
    } else if (xml.name() == u"translation") {
      entries.back().unfinished = xml.attributes().value("type") == u"unfinished";
      entries.back().translation = xml.readElementText();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString();
  return entries;
}

// Whether text holds a letter of Czech's own (with a háček, a čárka or a kroužek).
inline bool HasCzechLetter(const QString& text) {
  static const QString kLetters = QStringLiteral("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
  for (const QChar c : text) {
    if (kLetters.contains(c)) return true;
  }
  return false;
}

// A text a window shows, and where.
struct ShownText {
  QString where, text;
};

// The title of menu, and the texts and tips of its items and submenus.
inline void CollectMenuTexts(QMenu* menu, const QString& where, std::vector<ShownText>& texts) {
  texts.push_back({where + " title", menu->title()});
  for (QAction* action : menu->actions()) {
    const QString name = where + " > " + action->text();
    texts.push_back({name, action->text()});
    texts.push_back({name + " tip", action->toolTip()});
    if (action->menu() != nullptr) CollectMenuTexts(action->menu(), name, texts);
  }
}

// The texts of root and the widgets and menus inside it: window titles, tips,
// captions, placeholders, menus, spin box and combo box texts.
inline void CollectTexts(QWidget* root, std::vector<ShownText>& texts) {
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    const QString where = QString(w->metaObject()->className()) + " " + w->objectName();
    if (w->isWindow()) texts.push_back({where + " title", w->windowTitle()});
    texts.push_back({where + " tip", w->toolTip()});
    if (auto* label = qobject_cast<QLabel*>(w)) texts.push_back({where, label->text()});
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts.push_back({where, button->text()});
    if (auto* group = qobject_cast<QGroupBox*>(w)) texts.push_back({where, group->title()});
    if (auto* field = qobject_cast<QLineEdit*>(w))
      texts.push_back({where, field->placeholderText()});
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
      texts.push_back({where, spin->specialValueText()});
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
      for (int i = 0; i < combo->count(); ++i) texts.push_back({where, combo->itemText(i)});
    }
    if (auto* menu = qobject_cast<QMenu*>(w)) CollectMenuTexts(menu, where, texts);
  }
}

}  // namespace tarvelin::testing
