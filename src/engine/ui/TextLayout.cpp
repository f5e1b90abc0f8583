/*
 * Splits the runs into atoms (words, spaces, line breaks, sprites), then places them greedily:
 * Build gathers atoms into unbroken words and LineBuilder appends them to its last line. A space
 * is held back until the next word is known to fit, so none starts or ends a line. Finish sets the
 * final positions, and the result's size comes from the finished lines.
 */
#include "engine/ui/TextLayout.h"

#include <utf8.h>

#include "engine/ui/MarkupParser.h"

namespace engine {

namespace {

struct Atom {
    enum class Kind { Text, Space, Newline, Sprite } kind = Kind::Text;
    std::string text;
    std::string sprite;
    Color color;
    bool bold = false;
};

// Alphas multiply: a run at 0.5 under a base of 0.5 is drawn at 0.25.
Color RunColor(const MarkupRun& run, const Color& base) {
    if (!run.color) return base;
    // A fading label takes its coloured words with it.
    return run.color->WithAlpha(run.color->a * base.a);
}

// Scanning byte by byte doesn't split UTF-8 characters, as bytes of multi-byte ones never equal a
// space or line break. Dropping '\r' makes "\r\n" a single break.
std::vector<Atom> Tokenize(const std::vector<MarkupRun>& runs, const Color& base, bool baseBold) {
    std::vector<Atom> atoms;
    for (const auto& run : runs) {
        const Color color = RunColor(run, base);
        const bool bold = run.bold || baseBold;
        if (run.IsSprite()) {
            atoms.push_back({Atom::Kind::Sprite, {}, run.sprite, color, bold});
            continue;
        }
        std::string word;
        auto flushWord = [&] {
            if (!word.empty()) atoms.push_back({Atom::Kind::Text, std::move(word), {}, color, bold});
            // A moved-from string has no guaranteed content, so it is emptied explicitly before
            // the next word.
            word.clear();
        };
        for (char c : run.text) {
            if (c == ' ' || c == '\n') {
                flushWord();
                atoms.push_back({c == ' ' ? Atom::Kind::Space : Atom::Kind::Newline, " ", {}, color, bold});
            } else if (c != '\r') {
                word += c;
            }
        }
        flushWord();
    }
    return atoms;
}

// Holds at least one line from construction on, so lines.back() is valid; the last line is the one
// being filled.
class LineBuilder {
public:
    LineBuilder(IFontMetrics& fontMetrics, float size, float width)
        : metrics(fontMetrics), pixelSize(size), maxWidth(width) {
        lines.emplace_back();
    }

    bool Empty() const { return lines.back().pieces.empty(); }
    float Width() const { return lines.back().width; }
    void NewLine() { lines.emplace_back(); }

    float Measure(const Atom& atom) const {
        // Sprites are square to the font size and need no metrics.
        if (atom.kind == Atom::Kind::Sprite) return pixelSize;
        return metrics.TextWidth(atom.text, pixelSize, atom.bold);
    }

    void Add(const Atom& atom) {
        auto& line = lines.back();
        const bool isText = atom.kind != Atom::Kind::Sprite;
        if (isText && !line.pieces.empty()) {
            auto& last = line.pieces.back();
            if (last.sprite.empty() && last.bold == atom.bold && last.color == atom.color) {
                // Measured whole, so kerning across the join is right.
                last.text += atom.text;
                // Swaps the old width for the merged one: a piece of 20 that measures 38 after the
                // join takes the line from 20 to 38, even if the parts alone add up to 40.
                line.width -= last.width;
                last.width = metrics.TextWidth(last.text, pixelSize, last.bold);
                line.width += last.width;
                return;
            }
        }
        TextPiece piece;
        piece.text = isText ? atom.text : std::string();
        piece.sprite = atom.sprite;
        piece.color = atom.color;
        piece.bold = atom.bold;
        piece.x = line.width;
        piece.width = Measure(atom);
        line.width += piece.width;
        line.pieces.push_back(std::move(piece));
    }

    // A word wider than the line goes in character by character.
    void AddBroken(const std::vector<Atom>& word) {
        for (const auto& atom : word) {
            if (atom.kind == Atom::Kind::Sprite) {
                if (!Empty() && Width() + pixelSize > maxWidth) NewLine();
                Add(atom);
                continue;
            }
            auto it = atom.text.begin();
            while (it != atom.text.end()) {
                auto next = it;
                // Steps over a whole code point, so a multi-byte character stays in one piece.
                utf8::unchecked::next(next);
                Atom one = atom;
                one.text.assign(it, next);
                // Without the Empty check, a character wider than the line would leave a blank
                // line before it.
                if (!Empty() && Width() + Measure(one) > maxWidth + 0.01f) NewLine();
                Add(one);
                it = next;
            }
        }
    }

    std::vector<TextLine> Finish() {
        for (auto& line : lines) {
            // Piece positions follow the widths measured after merging.
            float x = 0.0f;
            for (auto& piece : line.pieces) {
                piece.x = x;
                x += piece.width;
            }
            line.width = x;
        }
        // Gives the lines away, so this must be the last call on the builder.
        return std::move(lines);
    }

private:
    IFontMetrics& metrics;
    float pixelSize;
    float maxWidth;
    std::vector<TextLine> lines;
};

}  // namespace

TextLayoutResult TextLayout::Build(std::string_view text, float pixelSize, bool bold, Color color,
                                   bool richText, float maxWidth, float lineSpacing, IFontMetrics& metrics) {
    std::vector<MarkupRun> runs;
    if (richText) {
        runs = MarkupParser::Parse(text);
    } else {
        // Plain text becomes one run without a colour or sprite of its own, so both cases share
        // the code below.
        runs.push_back({});
        runs.back().text = std::string(text);
    }
    const auto atoms = Tokenize(runs, color, bold);
    LineBuilder builder(metrics, pixelSize, maxWidth);
    const bool wraps = maxWidth > 0.0f;

    bool spaceBefore = false;
    Atom space;
    std::size_t i = 0;
    while (i < atoms.size()) {
        const Atom& atom = atoms[i];
        // Two breaks in a row leave an empty line; a space waiting before a break is dropped.
        if (atom.kind == Atom::Kind::Newline) {
            builder.NewLine();
            spaceBefore = false;
            ++i;
            continue;
        }
        if (atom.kind == Atom::Kind::Space) {
            // Several spaces in a row count as one, with the style of the last.
            spaceBefore = true;
            space = atom;
            ++i;
            continue;
        }
        // Atoms with no space between them form one word even across runs, so a word that is half
        // bold isn't torn at the style change.
        std::vector<Atom> word;
        float wordWidth = 0.0f;
        for (; i < atoms.size() && (atoms[i].kind == Atom::Kind::Text || atoms[i].kind == Atom::Kind::Sprite);
             ++i) {
            word.push_back(atoms[i]);
            wordWidth += builder.Measure(atoms[i]);
        }
        const float spaceWidth = spaceBefore ? builder.Measure(space) : 0.0f;
        if (!builder.Empty()) {
            // At maxWidth 100 with 60 used and a space of 5, a word of 30 fits (95), while one of
            // 40 (105) starts a new line without the space. The 0.01 absorbs rounding in the
            // summed widths.
            if (!wraps || builder.Width() + spaceWidth + wordWidth <= maxWidth + 0.01f) {
                if (spaceBefore) builder.Add(space);
                for (const auto& part : word) builder.Add(part);
                spaceBefore = false;
                continue;
            }
            builder.NewLine();
        }
        // The line is empty here, so a word that is still too wide fits on no line and has to be
        // broken.
        if (wraps && wordWidth > maxWidth) {
            builder.AddBroken(word);
        } else {
            for (const auto& part : word) builder.Add(part);
        }
        spaceBefore = false;
    }

    TextLayoutResult result;
    result.lines = builder.Finish();
    result.lineHeight = metrics.LineHeight(pixelSize, bold) * lineSpacing;
    for (const auto& line : result.lines) result.size.x = std::max(result.size.x, line.width);
    // Empty text still has one line, so its height is one lineHeight, not 0.
    result.size.y = result.lineHeight * static_cast<float>(result.lines.size());
    return result;
}

}  // namespace engine
