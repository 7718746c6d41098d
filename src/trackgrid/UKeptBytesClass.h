#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace quorlin {

/// Bytes that a step of Undo needs beside the track's fields, such as every picture of a file whose cover a change
/// replaced. They wait in a file of the cache folder rather than in memory, since a change of a large selection
/// would otherwise hold all its pictures at once. The file goes with the object, and the process's folder with the
/// last of them; the folder of a program that was killed goes when another program next keeps bytes.
class TKeptBytes
{
public:
    /// Keeps nothing: gives empty bytes back.
    TKeptBytes() = default;
    ~TKeptBytes();
    TKeptBytes(TKeptBytes&& fOther) noexcept;
    TKeptBytes& operator=(TKeptBytes&& fOther) noexcept;
    TKeptBytes(const TKeptBytes&) = delete;
    TKeptBytes& operator=(const TKeptBytes&) = delete;

    /// Nothing, with the reason, when they cannot be written.
    static std::optional<TKeptBytes> Keep(const QByteArray& fBytes, QString& fReason);
    /// Nothing when the file is gone or cannot be read.
    std::optional<QByteArray> Bytes() const;
    /// The file that holds them; empty when there is none.
    const QString& FilePath() const { return oPath; }

private:
    void Drop();

    QString oPath;
    /// The folder stays while bytes are kept in it.
    std::shared_ptr<class TKeepingFolder> oFolder;
};

} // namespace quorlin
