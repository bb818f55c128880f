#pragma once

#include "artwork/pictures/Drawing.h"
#include "artwork/table/GameTable.h"

namespace artwork {

/// An SVG picture that needs no other file.
struct Picture {
    std::string markup;
    float width = 0.0f;
    float height = 0.0f;

    /// The whole file, `scale` pixels to the unit.
    std::string Svg(float scale = 1.0f) const;
};

/// Composes the game's pictures from the drawings in assets/game/. A card's unit is a tenth of a millimetre.
class Illustrator {
public:
    /// `figures` holds each hero's full figure as <id>.png.
    Illustrator(const GameTable& game, std::filesystem::path assets, std::filesystem::path figures);

    Picture CardFront(const Card& card) const;
    /// The back with the game's logo in the place of a barcode.
    Picture CardBack(const Series& series) const;
    /// The barcode on its white field, the size of a card; it covers the logo of a back.
    Picture CardLabel(const std::string& code) const;
    Picture LabelledBack(const Series& series, const std::string& code) const;
    Picture CardBlank(const Series& series) const;
    /// One side of a card as a camera would see it, with three pixels to a module of the barcode.
    Picture CameraView(const Picture& card) const;
    Picture EmptyCameraView() const;
    Picture DeckKeys() const;

    Picture CreatureIcon(const Creature& creature) const;
    Picture CreatureDetail(const Creature& creature) const;
    Picture StampIcon(const Stamp& stamp) const;
    Picture StampFull(const Stamp& stamp) const;
    Picture SeriesIcon(const Series& series) const;
    Picture BeltBurst(const BeltColor& color) const;
    Picture BeltOrb(const BeltColor& color) const;

private:
    /// `name` is a path below assets/game/ without ".svg".
    Drawing Source(const std::string& name) const;
    Picture Layout(const std::string& name, const Drawing::Blanks& blanks) const;

    Drawing::Blanks SeriesBlanks(const Series& series) const;
    std::string CardFigure(const Card& card, std::string_view lighting) const;
    std::string HeroFigure(const Card& card) const;
    std::string Seal(const Stamp& stamp) const;

    const GameTable& m_Game;
    std::filesystem::path m_Assets;
    std::filesystem::path m_Figures;
    std::string m_Shared;
};

}  // namespace artwork
