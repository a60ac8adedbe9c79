#pragma once

#include <span>
#include <vector>

#include "engine/text/StyledText.h"

namespace bellhop {

struct TextLine {
    /// Its characters, with the spaces or the line feed that end it.
    std::size_t begin = 0;
    std::size_t end = 0;
    /// Without that white space.
    float width = 0;
    /// The size of its largest character.
    float size = 0;
    /// It ends inside a word that is wider than a whole line.
    bool splitsWord = false;
};

/// Breaks a text into lines: between Chinese characters and after spaces, but never before closing punctuation or after
/// opening punctuation, and never so that a paragraph's last line holds a single character and its punctuation.
class LineBreaker {
public:
    /// `emptySize` is the size of a line without characters. The characters must outlive the breaker.
    LineBreaker(std::span<const StyledChar> chars, float emptySize);

    float Advance(std::size_t index) const { return advances_[index]; }

    /// At least one line. A width of 0 breaks only at line feeds.
    std::vector<TextLine> Break(float width) const;

private:
    bool EndsParagraph(const TextLine& line) const;
    /// One character, besides punctuation and white space.
    bool IsLoneCharacter(const TextLine& line) const;
    /// Ends the line before the last at its previous break, where the last line then still holds the rest.
    void GiveLastLineCompany(std::vector<TextLine>& lines, float width) const;
    TextLine LineFrom(std::size_t begin, float width) const;
    TextLine Measured(std::size_t begin, std::size_t end, bool splitsWord = false) const;

    std::span<const StyledChar> chars_;
    std::vector<float> advances_;
    float emptySize_;
};

}  // namespace bellhop
