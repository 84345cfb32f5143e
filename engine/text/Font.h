// A font file (TrueType or OpenType, through SDL2_ttf) that turns UTF-8 text into pictures:
// white glyphs whose alpha is their coverage, to be tinted when drawn. Loaded as a resource
// from .ttf, .otf and .ttc files ("Fonts/DejaVuSans"). Each point size is opened once and
// kept while the font lives. It draws one run of text at a time; it does not lay out rich
// text or fall back to another font for characters it lacks.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class TextAlignment { Left, Center, Right };

class Font {
public:
    // The font in that file, or null (one console line) when it cannot be read.
    static std::shared_ptr<Font> FromFile(const std::string& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    std::string name;

    // Longest text drawn or measured, in bytes: several paragraphs, far above any label the
    // game shows. Shaping and wrapping take time growing faster than the text, so longer text
    // is cut at the last whole character within the bound.
    static constexpr std::size_t kMaxTextBytes = 4096;
    // The text, cut to at most maxBytes without splitting a UTF-8 character.
    static std::string_view Bounded(std::string_view text, std::size_t maxBytes = kMaxTextBytes);

    // The text drawn at `size` pixels, split at line feeds and, when `wrapWidth` > 0, wrapped
    // at word boundaries to that many pixels; lines are aligned within the widest; only the
    // Bounded part of the text is drawn (and measured, below). Empty
    // text, or text the font cannot draw, gives null.
    std::shared_ptr<Texture> Render(std::string_view text, int size, int wrapWidth, TextAlignment alignment) const;
    // The size in pixels of the unwrapped text (the widest line by the lines' height).
    Vector2 Measure(std::string_view text, int size) const;

private:
    explicit Font(std::string file) : file_(std::move(file)) {}
    TTF_Font* AtSize(int size) const;

    std::string file_;
    mutable std::map<int, TTF_Font*> sizes_;
};

}  // namespace engine
