/*
 * Reads XML by recursive descent over one view of the text: a cursor only moves forward, and
 * Element calls itself for a nested element, so the call stack mirrors the nesting. Names and raw
 * runs are cut out of the view, and Decoded turns attribute values and character data into plain
 * text. A fault returns nullopt, which each enclosing Element passes on, so the caller gets a
 * whole tree or nothing.
 */
#include "TestXmlReader.h"

#include <array>
#include <utility>

namespace xml2velk::test {

namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<XmlElement> Element()
    {
        if (!Skip("<"))
            return std::nullopt;
        XmlElement element;
        element.name = Name();
        // Blanks are skipped before each test, so one standing before "/>" does not begin an
        // attribute. At the end of the text neither test matches, but the missing "=" then ends
        // the read.
        while (SkipBlanks(), !At("/>") && !At(">")) {
            std::string key = Name();
            if (!Skip("=") || at_ >= text_.size())
                return std::nullopt;
            // The value runs to the next character equal to its opening quote, so the other quote
            // may stand inside it.
            const char quote = text_[at_++];
            const std::size_t end = text_.find(quote, at_);
            if (end == std::string_view::npos)
                return std::nullopt;
            element.attributes.emplace_back(std::move(key), Decoded(text_.substr(at_, end - at_)));
            at_ = end + 1;
        }
        if (Skip("/>"))
            return element;
        Skip(">");
        while (!At("</")) {
            if (at_ >= text_.size())
                return std::nullopt;
            if (At("<")) {
                std::optional<XmlElement> child = Element();
                if (!child)
                    return std::nullopt;
                element.children.push_back(std::move(*child));
            } else {
                const std::size_t end = text_.find('<', at_);
                // Runs before, between and after children are joined into one text. Without a
                // further '<' the count is huge and substr cuts it to what is left; the loop then
                // fails at the end of the text.
                element.text += Decoded(text_.substr(at_, end - at_));
                at_ = end == std::string_view::npos ? text_.size() : end;
            }
        }
        Skip("</");
        Name();
        if (!Skip(">"))
            return std::nullopt;
        return element;
    }

private:
    bool At(std::string_view what) const { return text_.substr(at_).starts_with(what); }
    bool Skip(std::string_view what)
    {
        if (!At(what))
            return false;
        at_ += what.size();
        return true;
    }
    void SkipBlanks()
    {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\r' || text_[at_] == '\n'))
            ++at_;
    }
    std::string Name()
    {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_.find_first_of(" =/>", at_) != at_)
            ++at_;
        return std::string(text_.substr(start, at_ - start));
    }
    static std::string Decoded(std::string_view raw)
    {
        static constexpr std::array<std::pair<std::string_view, char>, 5> kEntities = {
            {{"&quot;", '"'}, {"&amp;", '&'}, {"&apos;", '\''}, {"&lt;", '<'}, {"&gt;", '>'}}};
        std::string text;
        for (std::size_t i = 0; i < raw.size();) {
            bool entity = false;
            for (const auto& [name, c] : kEntities) {
                if (raw.substr(i).starts_with(name)) {
                    text += c;
                    // Stepping past the whole entity keeps its result from being decoded again:
                    // "&amp;lt;" gives "&lt;", not "<".
                    i += name.size();
                    entity = true;
                    break;
                }
            }
            if (entity)
                continue;
            // Both "\r\n" and a lone '\r' become one '\n'.
            if (raw[i] == '\r') {
                text += '\n';
                if (i + 1 < raw.size() && raw[i + 1] == '\n')
                    ++i;
            } else {
                text += raw[i];
            }
            ++i;
        }
        return text;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace

std::optional<XmlElement> ReadTestXml(std::string_view text)
{
    return Reader(text).Element();
}

} // namespace xml2velk::test
