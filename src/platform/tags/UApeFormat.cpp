#include "platform/tags/UContainerFormats.h"

#include <taglib/apefile.h>
#include <taglib/apetag.h>

namespace quorlin {

namespace {

namespace APE = TagLib::APE;

class TApeFormat : public TContainerFormat
{
    std::optional<TContainerContent> Read(TCheckedStream& fStream) const override
    {
        APE::File file(&fStream);
        TContainerContent content{CommonProperties(TAudioContent::Ape, file.audioProperties())};
        if (!file.isValid() || content.Properties.Content != TAudioContent::Ape)
            return std::nullopt;
        content.Properties.BitDepth = file.audioProperties()->bitsPerSample();
        content.Properties.Version = QString::number(file.audioProperties()->version() / 1000.0, 'f', 2);

        for (const auto& [key, item] : file.APETag(true)->itemListMap()) {
            if (item.type() == APE::Item::Text && !item.isEmpty())
                content.Items.append({ToQt(item.key()), ToQt(item.values())});
        }
        return content;
    }

    bool Write(TCheckedStream& fStream, const TContainerChanges& fChanges) const override
    {
        APE::File file(&fStream, false);
        if (!file.isValid())
            return false;
        APE::Tag& tag = *file.APETag(true);
        for (const TTagItem& item : fChanges.Items) {
            const TagLib::String key = ToTagLib(item.Key);
            tag.removeItem(key);
            if (!item.Values.isEmpty())
                tag.setItem(key, APE::Item(key, ToTagLib(item.Values)));
        }
        return file.save();
    }

    Qt::CaseSensitivity KeyCase() const override { return Qt::CaseInsensitive; }
};

} // namespace

const TContainerFormat& ApeFormat()
{
    static const TApeFormat format;
    return format;
}

} // namespace quorlin
