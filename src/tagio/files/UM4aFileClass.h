#pragma once

#include "tagio/files/UContainerFileClass.h"

namespace quorlin {

/// M4A and MP4: a fixed map of atoms. The technical and the custom fields travel together in one of them.
class TM4aFile : public TContainerFile
{
public:
    TM4aFile() : TContainerFile(TAudioContent::Mp4) {}

private:
    QString KeyName(TEnumTags fTag) const override;
    QString YearOf(const QString& fDate) const override;
    TAudioDataRead ReadFields() const override;
    bool WriteFields(const TAudioDataWrite& fRecord) override;
    QList<TRawTag> RawTags() const override;
    bool PicturesHaveTypes() const override { return false; }

    /// The seven values of the shared atom.
    QStringList GetQrlnBuffer() const;
    void SetQrlnBuffer(const TAudioDataWrite& fRecord);
};

} // namespace quorlin
