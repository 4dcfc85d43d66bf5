// SPDX-License-Identifier: MIT
#include "outfit/gump_choice.h"

#include <array>

#include "outfit/equip_conv.h"
#include "outfit/gump_def.h"

namespace tarvelin {

namespace {

// Works out which gump a tile is drawn with on a body, and records each decision as a line of
// text. The tile's animation goes through Equipconv.def first, then becomes a gump id in the range
// of the body's sex, and then in that of the other sex. FindArt tries each id, falling back to
// gump.def, and sets the gump only on success, so an empty gump in the result means that the item
// is not drawn.
constexpr std::int64_t kMenGumps = 50000;
constexpr std::int64_t kWomenGumps = 60000;

// In the order of the body choices, as kBodyGraphics is; the women sit at the odd places that
// IsWomanBody tests for.
constexpr std::array<const char*, 6> kBodyNames = {"man",       "woman",        "elf man",
                                                   "elf woman", "gargoyle man", "gargoyle woman"};

std::string Number(std::int64_t n) { return std::to_string(n); }

// The art drawn for gump: its own, else gump.def's first alternative that has
// some. Adds the step it took to choice.
bool FindArt(const ClientWardrobe& wardrobe, std::int64_t gump, GumpChoice& choice) {
  // Tested while the id is still 64 bits wide, before the cast; callers pass no negative id.
  if (gump > kMaxGumpId) {
    choice.steps.push_back("gump " + Number(gump) + " is past 0xFFFF, the highest gump id");
    return false;
  }
  const auto id = static_cast<std::int32_t>(gump);
  if (wardrobe.HasArt(id)) {
    choice.gump = id;
    choice.steps.push_back("gump " + Number(gump) + " has art");
    return true;
  }
  const GumpAlias* alias = wardrobe.GumpAliases().Alias(id);
  if (alias != nullptr) {
    // The file's order decides: the first alternative with art wins, and the alias hue is taken
    // only along with it.
    for (const std::int32_t alternative : alias->alternatives) {
      if (!wardrobe.HasArt(alternative)) continue;
      choice.gump = alternative;
      choice.alias_hue = alias->hue;
      choice.steps.push_back("gump " + Number(gump) + " has no art; gump.def draws it as gump " +
                             Number(alternative) +
                             (alias->hue != 0 ? " with hue " + Number(alias->hue) : ""));
      return true;
    }
  }
  choice.steps.push_back("gump " + Number(gump) + " has no art" +
                         (alias != nullptr ? ", nor have its gump.def alternatives" : ""));
  return false;
}

}  // namespace

std::string BodyName(int body) { return kBodyNames.at(static_cast<std::size_t>(body)); }

GumpChoice ChooseGump(const ClientWardrobe& wardrobe, int body, const TileRecord& item) {
  GumpChoice choice;
  if (!item.Wearable()) {
    choice.steps.push_back(item.animation == 0 && (item.flags & kTileWearable) != 0
                               ? "the tile is wearable but has no animation"
                               : "the tile is not wearable");
    return choice;
  }
  std::int64_t animation = item.animation;
  // Indexes a plain array, so body must be 0 to 5.
  const std::int32_t graphic = kBodyGraphics[body];
  if (const auto converted = wardrobe.Conversions().Convert(graphic, item.animation)) {
    if (*converted != animation) {
      choice.steps.push_back("Equipconv.def: on body " + Number(graphic) + " animation " +
                             Number(animation) + " becomes " + Number(*converted));
    }
    animation = *converted;
  }
  // A conversion can give a negative animation, which must not be added to a gump base.
  if (animation < 0) {
    choice.steps.push_back("animation " + Number(animation) + " gives no gump");
    return choice;
  }
  const bool woman = IsWomanBody(body);
  // Animation 430 on a woman's body gives 60430 as its own gump and 50430 as the other.
  const std::int64_t own = animation + (woman ? kWomenGumps : kMenGumps);
  const std::int64_t other = animation + (woman ? kMenGumps : kWomenGumps);
  if (FindArt(wardrobe, own, choice)) return choice;
  if (FindArt(wardrobe, other, choice)) {
    choice.other_sex = true;
    choice.steps.push_back(woman ? "the men's gump is used" : "the women's gump is used");
    return choice;
  }
  choice.steps.push_back("not drawn: no gump for either sex");
  return choice;
}

}  // namespace tarvelin
