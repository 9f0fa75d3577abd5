// The COM export tag of a class.
#include "ComExportTag.h"

#include "NumericText.h"
#include "SharedFile.h"

namespace cbuilder::comexport {

namespace {

constexpr std::string_view kTagPrefix = "@@";
constexpr std::string_view kFieldSeparator = "|";

} // namespace

bool HasComExportTag(std::string_view userData)
{
    return userData.substr(0, kTagPrefix.size()) == kTagPrefix;
}

ComExportTag ReadComExportTag(SharedFile& file, std::string_view userData, const std::string& className)
{
    ComExportTag tag;
    // The prefix length is capped at the text's size, because substr throws when it starts past
    // the end. The prefix itself is not tested here: the first two characters are dropped whatever
    // they are, so HasComExportTag has to be asked separately.
    const std::string fields(userData.substr(std::min(kTagPrefix.size(), userData.size())));
    tag.ExternName = file.FirstToken(fields, kFieldSeparator);
    // Each NextToken call continues where the last token call on the shared file stopped, so the
    // order of these calls is the order of the fields, and no other tokenizing with that file may
    // come in between.
    tag.OutGUID = file.NextToken(kFieldSeparator);
    tag.SinkGUID = file.NextToken(kFieldSeparator);
    tag.ClassGUID = file.NextToken(kFieldSeparator);
    const std::string scope = file.NextToken(kFieldSeparator);
    if (IsNumericText(scope))
        tag.Scope = LeadingNumberToInt32(scope);
    if (tag.ExternName.empty())
        tag.ExternName = className;
    return tag;
}

std::string MakeComExportTag(const ComExportTag& tag)
{
    // Fields are written without escaping, so a "|" inside one would be read back as a separator.
    return std::string(kTagPrefix) + tag.ExternName + "|" + tag.OutGUID + "|" + tag.SinkGUID + "|" + tag.ClassGUID +
           "|" + std::to_string(tag.Scope);
}

std::string InstancingConstant(std::int32_t scope)
{
    switch (scope) {
    case CLASS_PRIVATE:
        return "CLASS_PRIVATE";
    case CLASS_DISPATCH:
        return "CLASS_DISPATCH";
    case CLASS_SINGLE:
        return "CLASS_SINGLE";
    case CLASS_MULTIPLE:
        return "CLASS_MULTIPLE";
    }
    return "0";
}

} // namespace cbuilder::comexport
