// Private to this folder: how each of the three formats is read and changed through TagLib.
#pragma once

#include "platform/tags/UTagContainerClass.h"
#include "platform/tags/UTagLibSupport.h"

#include <optional>

namespace quorlin {

struct TContainerChanges
{
    /// One without values is to be removed.
    QList<TTagItem> Items;
    std::optional<QList<TTagPicture>> Pictures;
};

class TContainerFormat
{
public:
    virtual ~TContainerFormat() = default;

    virtual std::optional<TContainerContent> Read(TCheckedStream& fStream) const = 0;
    virtual bool Write(TCheckedStream& fStream, const TContainerChanges& fChanges) const = 0;
    virtual Qt::CaseSensitivity KeyCase() const { return Qt::CaseSensitive; }
    /// The values as they will read back.
    virtual QStringList Normalized(const QString& /*fKey*/, const QStringList& fValues) const { return fValues; }
};

const TContainerFormat& Mp4Format();
const TContainerFormat& WmaFormat();
const TContainerFormat& ApeFormat();

} // namespace quorlin
