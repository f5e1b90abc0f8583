/*
 * Splits marked-up text into runs of one look and inline sprites. Parse scans once, asks ReadTag
 * about each "<", and keeps a colour stack and a bold depth that flush stamps onto the text
 * gathered so far. Index tags look their name up in a process-wide sheet, so SetSpriteSheet has to
 * run before such text is parsed.
 */
#include "engine/ui/MarkupParser.h"

#include <cctype>

namespace engine {

namespace {

bool IsHexColor(std::string_view value) {
    // Seven characters are "#" and six digits; nine add two for alpha.
    if (value.size() != 7 && value.size() != 9) return false;
    if (value[0] != '#') return false;
    for (std::size_t i = 1; i < value.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(value[i]))) return false;
    return true;
}

// The length counts both brackets, so Parse can step over the whole tag; it means nothing when the
// kind is None.
struct Tag {
    enum class Kind { None, ColorOpen, ColorClose, BoldOpen, BoldClose, Sprite } kind = Kind::None;
    std::string value;
    std::size_t length = 0;
};

std::vector<std::string>& SpriteSheet() {
    static std::vector<std::string> sheet;
    return sheet;
}

// Reads a tag at the start of text; Kind::None when it is not one of ours.
Tag ReadTag(std::string_view text) {
    // The caller guarantees that text starts with "<", which is why the inner part begins at 1.
    const auto close = text.find('>');
    if (close == std::string_view::npos) return {};
    const std::string_view inner = text.substr(1, close - 1);
    Tag tag;
    tag.length = close + 1;
    if (inner.rfind("color=", 0) == 0 && IsHexColor(inner.substr(6))) {
        tag.kind = Tag::Kind::ColorOpen;
        tag.value = std::string(inner.substr(6));
    } else if (inner == "/color") {
        tag.kind = Tag::Kind::ColorClose;
    } else if (inner == "b") {
        tag.kind = Tag::Kind::BoldOpen;
    } else if (inner == "/b") {
        tag.kind = Tag::Kind::BoldClose;
    } else if (inner.rfind("sprite name=", 0) == 0) {
        std::string_view name = inner.substr(12);
        // The size check stops a lone quote from counting as both the opening and the closing one.
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
            name = name.substr(1, name.size() - 2);
        // A space or "<" in the name suggests that the ">" found belongs to a later tag. Refusing
        // here lets Parse keep this "<" as text and still read that later tag.
        if (name.empty() || name.find_first_of(" <") != std::string_view::npos) return {};
        tag.kind = Tag::Kind::Sprite;
        tag.value = std::string(name);
    } else if (inner.rfind("sprite index=", 0) == 0) {
        // An index into the sheet of inline icons the game set up; an index
        // outside it stays in the text as typed.
        const std::string_view digits = inner.substr(13);
        int index = 0;
        // Four digits at most keep the sum below 10000, far from int overflow.
        if (digits.empty() || digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string_view::npos)
            return {};
        for (char c : digits) index = index * 10 + (c - '0');
        const auto& sheet = SpriteSheet();
        if (index >= static_cast<int>(sheet.size())) return {};
        tag.kind = Tag::Kind::Sprite;
        tag.value = sheet[static_cast<std::size_t>(index)];
    }
    // Unknown tags and malformed colours match no branch and end here, with the length reset too.
    return tag.kind == Tag::Kind::None ? Tag{} : tag;
}

}  // namespace

void MarkupParser::SetSpriteSheet(std::vector<std::string> sprites) {
    SpriteSheet() = std::move(sprites);
}

std::string MarkupParser::SpritePath(std::string_view name) {
    std::string path(name);
    // "undo" becomes "Icons/undo.svg", "x.png" becomes "Icons/x.png", and "Pictures/x.png" stays
    // as it is.
    if (path.find('/') == std::string::npos) path = "Icons/" + path;
    if (path.find('.') == std::string::npos) path += ".svg";
    return path;
}

std::vector<MarkupRun> MarkupParser::Parse(std::string_view text) {
    std::vector<MarkupRun> runs;
    std::vector<Color> colors;
    int boldDepth = 0;
    std::string pending;
    // Has to run before the colour stack or bold depth changes, because it gives the pending text
    // the state in force at that moment.
    auto flush = [&] {
        if (pending.empty()) return;
        MarkupRun run;
        run.text = std::move(pending);
        if (!colors.empty()) run.color = colors.back();
        run.bold = boldDepth > 0;
        // Neighbours with the same look join, so tags that change nothing
        // leave no seam in the text.
        if (!runs.empty() && !runs.back().IsSprite() && runs.back().color == run.color &&
            runs.back().bold == run.bold)
            runs.back().text += run.text;
        else
            runs.push_back(std::move(run));
        pending.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            pending += text[i++];
            continue;
        }
        const Tag tag = ReadTag(text.substr(i));
        switch (tag.kind) {
            case Tag::Kind::None:
                // Keeps just the "<" and goes on at the next character; the continue skips the
                // tag.length step below.
                pending += text[i++];
                continue;
            case Tag::Kind::ColorOpen:
                flush();
                colors.push_back(Color::FromHex(tag.value.c_str()));
                break;
            case Tag::Kind::ColorClose:
                flush();
                // A closing tag without an opener is dropped from the text but changes nothing.
                if (!colors.empty()) colors.pop_back();
                break;
            case Tag::Kind::BoldOpen:
                flush();
                ++boldDepth;
                break;
            case Tag::Kind::BoldClose:
                flush();
                if (boldDepth > 0) --boldDepth;
                break;
            case Tag::Kind::Sprite: {
                flush();
                MarkupRun run;
                run.sprite = SpritePath(tag.value);
                // A sprite takes the innermost colour around it, while bold is not recorded for
                // it.
                if (!colors.empty()) run.color = colors.back();
                runs.push_back(std::move(run));
                break;
            }
        }
        i += tag.length;
    }
    // Emits the text after the last tag; a tag left open simply applies up to the end.
    flush();
    return runs;
}

std::string MarkupParser::PlainText(std::string_view text) {
    std::string out;
    for (const auto& run : Parse(text)) out += run.text;
    return out;
}

}  // namespace engine
