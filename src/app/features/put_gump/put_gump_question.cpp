// SPDX-License-Identifier: MIT
#include "app/features/put_gump/put_gump_question.h"

#include <QCoreApplication>

#include "base/error.h"

namespace tarvelin {

namespace {

// Why the answers name no gump, translated in a context of their own.
class QuestionTexts {
  Q_DECLARE_TR_FUNCTIONS(tarvelin::PutGumpQuestion)
};

}  // namespace

// "0x1F03" loses its prefix and is read in base 16 as 7939, while "010" is read as ten. Empty text
// fails the conversion and gives no tile.
std::optional<int> TileOfText(const QString& text) {
  const QString trimmed = text.trimmed();
  const bool hex = trimmed.startsWith("0x", Qt::CaseInsensitive);
  bool ok = false;
  // Base 10 unless 0x: a leading zero is no octal mark to an artist.
  const int tile = (hex ? trimmed.mid(2) : trimmed).toInt(&ok, hex ? 16 : 10);
  // The test for "-" after the prefix catches "0x-0", which converts to 0 and would pass the range
  // check.
  if (!ok || tile < 0 || tile > 0xFFFF || (hex && trimmed.mid(2).startsWith('-'))) {
    return std::nullopt;
  }
  return tile;
}

std::vector<std::int32_t> GumpIdsOf(const PutGumpQuestion& question, QString* problem) {
  QString why;
  std::vector<std::int32_t> ids;
  if (question.tile.trimmed().isEmpty()) {
    ids.push_back(question.id);
  } else if (const std::optional<int> tile = TileOfText(question.tile); !tile) {
    why = QuestionTexts::tr("Předmět se zadává číslem 0–65535, desítkově nebo 0x…");
  } else {
    std::optional<int> animation;
    // An error becomes the reason and leaves animation without a value, so both tests below are
    // skipped and the reason is kept.
    try {
      animation = question.tile_animation(*tile);
      if (!animation) why = QuestionTexts::tr("Složka klienta nemá soubor tiledata.mul.");
    } catch (const Error& error) {
      why = QString::fromStdString(FormatErrorMessage(error.what()));
    }
    if (animation && *animation == 0)
      why = QuestionTexts::tr("Předmět nemá animaci: nedá se obléknout.");
    // Animation 400 with both bodies ticked gives 50400 and 60400.
    if (animation && *animation != 0) {
      if (question.man) ids.push_back(*animation + kManGumpBase);
      if (question.woman) ids.push_back(*animation + kWomanGumpBase);
      if (ids.empty()) why = QuestionTexts::tr("Zaškrtněte Muž nebo Žena.");
    }
  }
  // One id out of range drops them all: animation 6000 gives 56000, which fits, and 66000, which
  // does not, so neither is written.
  for (const std::int32_t id : ids) {
    if (id > 0xFFFF) {
      why = QuestionTexts::tr("Gump %1 je mimo rozsah 0–65535.").arg(id);
      ids.clear();
      break;
    }
  }
  if (problem) *problem = why;
  return ids;
}

}  // namespace tarvelin
