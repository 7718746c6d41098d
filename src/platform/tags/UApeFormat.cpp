/*
 * Reads and writes the text items of APE tags in Monkey's Audio files. Reading takes the
 * properties and items from TagLib. Writing has TagLib save the changed tag first, then opens the
 * stream again to see which empty items are absent, and adds those by editing the tag's bytes
 * directly. That second step relies on the saved tag's footer, so it must come after the save.
 */
#include "platform/tags/UContainerFormats.h"

#include <QtEndian>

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

        // An item that is there but empty is one of one empty value.
        for (const auto& [key, item] : file.APETag(true)->itemListMap()) {
            // Items of another type, such as binary ones, are not listed; Write leaves them alone
            // unless a change names their key.
            if (item.type() == APE::Item::Text)
                content.Items.append({ToQt(item.key()), item.isEmpty() ? QStringList(QString()) : ToQt(item.values())});
        }
        return content;
    }

    bool Write(TCheckedStream& fStream, const TContainerChanges& fChanges) const override
    {
        QStringList emptyItems;
        {
            APE::File file(&fStream, false);
            if (!file.isValid())
                return false;
            APE::Tag& tag = *file.APETag(true);
            // Empty items already in the tag are noted before the changes, or the save would lose
            // them.
            for (const auto& [key, item] : tag.itemListMap()) {
                if (item.type() == APE::Item::Text && item.isEmpty())
                    emptyItems.append(ToQt(item.key()));
            }
            for (const TTagItem& item : fChanges.Items) {
                const TagLib::String key = ToTagLib(item.Key);
                tag.removeItem(key);
                emptyItems.removeIf(
                    [&](const QString& fKey) { return fKey.compare(item.Key, Qt::CaseInsensitive) == 0; });
                // One empty value asks for an empty item, which is left for later. No values at
                // all means removal, already done above. Anything else is set anew.
                if (item.Values == QStringList(QString()))
                    emptyItems.append(item.Key);
                else if (!item.Values.isEmpty())
                    tag.setItem(key, APE::Item(key, ToTagLib(item.Values)));
            }
            if (!file.save())
                return false;
        }
        if (!emptyItems.isEmpty()) {
            APE::File written(&fStream, false);
            const auto& items = written.APETag(true)->itemListMap();
            // What the saved tag already holds must not be added twice. The map's keys are in
            // upper case, hence the conversion.
            emptyItems.removeIf([&](const QString& fKey) { return items.contains(ToTagLib(fKey).upper()); });
        }
        return emptyItems.isEmpty() || AddEmptyItems(fStream, emptyItems);
    }

    /// TagLib writes no item without a value, though the format holds one and other programs leave them: they are
    /// added behind the others, and the tag's header and footer count them.
    static bool AddEmptyItems(TCheckedStream& fStream, const QStringList& fKeys)
    {
        constexpr qint64 footerSize = 32;
        constexpr quint32 hasHeader = 0x80000000;
        // A short read is padded with zeros, so the conversion always has four bytes.
        const auto number = [&](qint64 fPosition) {
            return qFromLittleEndian<quint32>(fStream.ReadAt(fPosition, 4).leftJustified(4, 0).constData());
        };
        const auto littleEndian = [](quint32 fValue) {
            QByteArray bytes(4, Qt::Uninitialized);
            qToLittleEndian(fValue, bytes.data());
            return bytes;
        };
        const qint64 length = fStream.length();
        // An ID3v1 tag may follow the footer. In a file of 10000 bytes that has one, the footer is
        // at 10000 - 128 - 32 = 9840.
        const qint64 footer =
            length - (length >= 128 && fStream.ReadAt(length - 128, 3) == "TAG" ? 128 : 0) - footerSize;
        if (footer < 0 || fStream.ReadAt(footer, 8) != "APETAGEX")
            return false;
        const quint32 size = number(footer + 12);
        const quint32 flags = number(footer + 20);
        // The stored size counts the items and the footer, but not the header. With the footer at
        // 9840 and a size of 232, the items begin at 9640 and the header at 9608.
        const qint64 header = footer + footerSize - size - footerSize;
        if (size < footerSize || header < 0 || ((flags & hasHeader) && fStream.ReadAt(header, 8) != "APETAGEX"))
            return false;
        QByteArray items;
        // An item is its value's length, its flags, the key and a zero byte. With both numbers 0,
        // "Mood" takes 13 bytes.
        for (const QString& key : fKeys)
            items += littleEndian(0) + littleEndian(0) + key.toUtf8() + '\0';
        const quint32 newSize = size + items.size();
        const quint32 newCount = number(footer + 16) + fKeys.size();
        fStream.insert(ToTagLib(items), static_cast<unsigned long>(footer), 0);
        // The insertion has moved the footer back by the new bytes, while the header stays in
        // place; -1 stands for no header.
        for (const qint64 at : {footer + items.size(), (flags & hasHeader) ? header : qint64(-1)}) {
            if (at >= 0) {
                fStream.WriteAt(at + 12, littleEndian(newSize));
                fStream.WriteAt(at + 16, littleEndian(newCount));
            }
        }
        return fStream.Error().isEmpty();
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
