// The tagger's batches, and its reading.
#include "tagio/UTaggerClass.h"

#include "foundation/UDMTrans.h"
#include "foundation/UFileScannerClass.h"
#include "foundation/UMessageService.h"
#include "foundation/UMyText.h"
#include "foundation/UXMLClassicClass.h"
#include "tagio/UDiscIdentity.h"
#include "tagio/UXMLAudioClass.h"

#include <QFileInfo>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <cmath>
#include <deque>
#include <future>
#include <vector>

namespace quorlin {

namespace {

constexpr int LeadInSeconds = 2;
constexpr int FramesPerSecond = 75;

QString Counted(const QString& fCount, const QString& fPath)
{
    return '(' + fCount + ") " + fPath;
}

QString UnreadableReason(const QString& fPath, TEnumAudioFormats fFormat)
{
    if (fFormat == eafUnknown)
        return TDMTrans::strgsUnknownFormat();
    return QFileInfo(fPath).isFile() ? QString() : TDMTrans::strgsFileNotfound();
}

TFileReading ReadingOf(const TAudioFile& fFile, TAudioDataRead fRecord)
{
    TFileReading reading{.Record = std::move(fRecord), .Failure = {}};
    if (reading.Record->Failed)
        reading.Failure = fFile.LastError();
    return reading;
}

TFileReading ReadWith(TAudioFile& fFile, bool fWithCover)
{
    return ReadingOf(fFile, fFile.GetAll(fWithCover));
}

/// For any thread: the file, in an object of its own.
TFileReading ReadAlone(const QString& fPath, bool fWithCover)
{
    const TEnumAudioFormats format = TAudioFile::DefineAudioType(fPath);
    if (format == eafUnknown)
        return {.Record = std::nullopt, .Failure = UnreadableReason(fPath, format)};
    const std::unique_ptr<TAudioFile> file = TAudioFile::AudioType(format);
    file->SetFileName(fPath);
    TFileReading reading = ReadWith(*file, fWithCover);
    // A file that is missing is no record at all. Asked only after a failure, for it costs a look at the file.
    if (QString reason = reading.Record->Failed ? UnreadableReason(fPath, format) : QString(); !reason.isEmpty())
        return {.Record = std::nullopt, .Failure = std::move(reason)};
    return reading;
}

/// Reads the files that come next, each in an object of its own on a thread of a small pool, so that their parsing
/// overlaps with what the caller does with the previous ones. Takes the files in their order. A reading that the pool
/// has not begun yet is done by the caller itself: handing a reading from one thread to another costs as much again
/// as the reading, which only pays where the pool has a processor of its own.
class TReadAhead
{
public:
    TReadAhead(const QStringList& fFiles, bool fWithCover) : oFiles(fFiles), oWithCover(fWithCover) {}
    ~TReadAhead()
    {
        // Nothing may still read a file that the caller goes on to change; what has not begun never will.
        for (TStarted& started : oStarted) {
            if (started.Task->Claim())
                continue;
            for (const std::future<TFileReading>& reading : started.Readings)
                reading.wait();
        }
    }
    Q_DISABLE_COPY_MOVE(TReadAhead)

    /// The reading of the file after the one taken last.
    TFileReading Take(qsizetype fIndex)
    {
        Q_ASSERT(fIndex == oTaken);
        while (oQueued < std::min(oFiles.size(), fIndex + FilesAhead))
            Start(std::min(FilesPerTask, oFiles.size() - oQueued));
        ++oTaken;
        TStarted& started = oStarted.front();
        std::future<TFileReading>& next = started.Readings.front();
        if (next.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            started.Task->Run(oWithCover);
        TFileReading reading = next.get();
        started.Readings.pop_front();
        if (started.Readings.empty())
            oStarted.pop_front();
        return reading;
    }

private:
    static constexpr qsizetype FilesAhead = 32;
    /// A few files for each task of the pool: waking one of its threads costs the caller as much as a small file's
    /// parsing.
    static constexpr qsizetype FilesPerTask = 8;

    /// Files read one after the other, by whichever thread claims them first.
    struct TTask
    {
        std::vector<std::pair<QString, std::promise<TFileReading>>> Files;
        std::atomic<bool> Claimed = false;

        /// True for the one caller that gets it.
        bool Claim() { return !Claimed.exchange(true); }
        void Run(bool fWithCover)
        {
            if (!Claim())
                return;
            for (auto& [path, reading] : Files)
                reading.set_value(ReadAlone(path, fWithCover));
        }
    };
    struct TStarted
    {
        std::shared_ptr<TTask> Task;
        std::deque<std::future<TFileReading>> Readings;
    };

    /// Offers the next files to one thread of the pool.
    void Start(qsizetype fCount)
    {
        auto task = std::make_shared<TTask>();
        task->Files.resize(static_cast<size_t>(fCount));
        TStarted& started = oStarted.emplace_back(TStarted{task, {}});
        for (auto& [path, reading] : task->Files) {
            path = oFiles[oQueued++];
            started.Readings.push_back(reading.get_future());
        }
        Readers().start([task, withCover = oWithCover] { task->Run(withCover); });
    }

    /// Not the global pool, which scaling pictures needs for its own helpers.
    static QThreadPool& Readers()
    {
        struct TReaders : QThreadPool
        {
            TReaders() { setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 1, 4)); }
        };
        static TReaders pool;
        return pool;
    }

    const QStringList& oFiles;
    const bool oWithCover;
    std::deque<TStarted> oStarted;
    qsizetype oQueued = 0;
    qsizetype oTaken = 0;
};

/// From the second at which each track begins, and at which the last one ends.
TDiscIdentity DiscOf(QList<int> fSeconds)
{
    TDiscIdentity disc{{}, fSeconds.isEmpty() ? 0 : fSeconds.takeLast()};
    for (const int start : std::as_const(fSeconds))
        disc.Offsets.append(start * FramesPerSecond);
    return disc;
}

} // namespace

TTagger::TBatch::TBatch(TTagger& fTagger) : oTagger(fTagger)
{
    if (oTagger.oBatchDepth++ == 0) {
        oTagger.oFailures.clear();
        oTagger.oToProceed = true;
    }
    oFailuresBefore = oTagger.oFailures.size();
}

TTagger::TBatch::~TBatch()
{
    if (--oTagger.oBatchDepth > 0)
        return;
    // A file that was read for a write that did not follow is not to stay open.
    for (const std::unique_ptr<TAudioFile>& file : oTagger.oAudioFiles) {
        if (file)
            file->CloseFile();
    }
    if (!oTagger.oFailures.isEmpty())
        oTagger.ReportFailures();
}

bool TTagger::NoteFailure(const QString& fPath, const QString& fReason)
{
    if (oBatchDepth == 0)
        oFailures.clear();
    oFailures.append({fPath, fReason});
    return false;
}

void TTagger::ReportFailures() const
{
    QString text = oFailures.size() == 1 ? tr("This file could not be processed:")
                                         : tr("These %1 files could not be processed:").arg(oFailures.size());
    for (const auto& [path, reason] : oFailures)
        text += CRLF + CRLF + path + CRLF + reason.simplified();
    ShowReport(text);
}

void TTagger::ShowReport(const QString& fText) const
{
    constexpr int boxLines = 19;
    const QString beginning = fText.section(CRLF, 0, boxLines - 1);
    if (CB_ShowReport)
        CB_ShowReport(fText);
    else
        ShowErrorBox(beginning.size() < fText.size() ? beginning + CRLF + CRLF + "…" : fText);
}

void TTagger::ShowProgress(const QString& fText) const
{
    if (ShowProgressCallBack)
        ShowProgressCallBack(fText);
}

bool TTagger::ForEachFile(const QStringList& fFiles, TProgress fProgress,
                          const std::function<bool(const QString&, qsizetype)>& fWork)
{
    const QStringList files = fFiles; // callbacks and events may change the original
    const QString total = fProgress == TProgress::PositionOfTotal ? '/' + QString::number(files.size()) : QString();
    for (qsizetype index = 0; index < files.size(); ++index) {
        if (!oToProceed)
            return false;
        if (ShowProgressCallBack)
            ShowProgress(Counted(QString::number(index + 1) + total, files[index]));
        if (!fWork(files[index], index))
            return false;
        PumpEvents();
    }
    return true;
}

TAudioFile* TTagger::FileObject(const QString& fPath, const QString& fFinalName)
{
    const TEnumAudioFormats format = TAudioFile::DefineAudioType(fFinalName.isEmpty() ? fPath : fFinalName);
    if (const QString reason = UnreadableReason(fPath, format); !reason.isEmpty()) {
        NoteFailure(fPath, reason);
        return nullptr;
    }
    return FileObject(format, fPath);
}

TAudioFile* TTagger::FileObject(TEnumAudioFormats fFormat, const QString& fPath)
{
    std::unique_ptr<TAudioFile>& file = oAudioFiles[fFormat];
    if (!file)
        file = TAudioFile::AudioType(fFormat);
    file->SetFileName(fPath);
    return file.get();
}

bool TTagger::TakeReading(const QString& fPath, TFileReading fReading, TAudioDataRead& fRecord,
                          TenumTaggerReadSet fOptions)
{
    if (!fReading.Record)
        return NoteFailure(fPath, fReading.Failure);
    fRecord.Assign(std::move(*fReading.Record));
    if (fRecord.Failed)
        return NoteFailure(fPath, fReading.Failure);
    if (fOptions.testFlag(etrBackup))
        fRecord.WriteXMLToStream(oUndoStrm, -1, true);
    return true;
}

bool TTagger::ReadAFile(const QString& fPath, TAudioDataRead& fRecord, TenumTaggerReadSet fOptions)
{
    TAudioFile* file = FileObject(fPath);
    if (file)
        file->KeepStoredForms(fOptions.testFlag(etrStoredForms));
    return file && TakeReading(fPath, ReadWith(*file, fOptions.testFlag(etrReadCover)), fRecord, fOptions);
}

TAudioFile* TTagger::ReadAFileToWrite(const QString& fPath, TenumTaggerReadSet fOptions)
{
    // The file is looked for only when it cannot be read, as a batch reads one file after the other.
    const TEnumAudioFormats format = TAudioFile::DefineAudioType(fPath);
    TAudioFile* file = format == eafUnknown ? FileObject(fPath) : FileObject(format, fPath);
    if (!file)
        return nullptr;
    TFileReading reading = ReadingOf(*file, file->GetAllToWrite());
    if (QString reason = reading.Record->Failed ? UnreadableReason(fPath, format) : QString(); !reason.isEmpty())
        reading = {.Record = std::nullopt, .Failure = std::move(reason)};
    return TakeReading(fPath, std::move(reading), AudioData, fOptions) ? file : nullptr;
}

bool TTagger::ReadAFile(qsizetype fIndex, TenumTaggerReadSet fOptions)
{
    return ReadAFile(Files.value(fIndex), AudioData, fOptions);
}

QStringList TTagger::GetLinks(const QString& fPath)
{
    Files = {fPath};
    QStringList links;
    if (!ReadFirstFile())
        return links;
    for (const QString& line : ToEditorLineBreaks(AudioData[etComments]).split('\n'))
        links.append(RegexFirstMatch(line, R"(http\://[a-zA-Z0-9\-\.]+\.[a-zA-Z]{2,3}(/\S*)?)"));
    links.removeAll(QString());
    return links;
}

bool TTagger::ReadAllFromFiles(TenumTaggerReadSet fOptions, TAudioDataList& fList)
{
    const TBatch batch(*this);
    AudioData.RemoveCover = false;
    // Parsed ahead on other threads, as when the records go to a callback; taken in their order here.
    const QStringList files = Files;
    TReadAhead ahead(files, fOptions.testFlag(etrReadCover));
    fList.reserve(fList.size() + files.size());
    ForEachFile(files, TProgress::Position, [&](const QString& fPath, qsizetype fIndex) {
        if (!TakeReading(fPath, ahead.Take(fIndex), AudioData, fOptions))
            return false;
        fList.emplace_back().Assign(AudioData);
        return true;
    });
    return !files.isEmpty() && batch.Succeeded();
}

bool TTagger::ReadAllFromFiles(TenumTaggerReadSet fOptions)
{
    const TBatch batch(*this);
    // The files are parsed ahead on other threads while the callback handles them, in their order, on this one.
    const QStringList files = Files;
    TReadAhead ahead(files, fOptions.testFlag(etrReadCover));
    return ForEachFile(files, TProgress::Position, [&](const QString& fPath, qsizetype fIndex) {
        AudioData.Failed = false;
        if ((TakeReading(fPath, ahead.Take(fIndex), AudioData, fOptions) || AudioData.Failed) && DisplayTagDataCallBack)
            DisplayTagDataCallBack(fPath, AudioData);
        return true;
    });
}

bool TTagger::ReadAllFilesFromXML(TenumTaggerReadSet fOptions)
{
    constexpr int progressInterval = 50;
    if (ToStopPtr && *ToStopPtr)
        return false;
    const TBatch batch(*this);
    Files.clear();
    const bool listed = ReadAllFilesFromXML([this](const QString& fPath) {
        Files.append(fPath);
        if (Files.size() % progressInterval == 0)
            ShowProgress(Counted(QString::number(Files.size()), fPath));
    });
    if (!listed)
        return false;
    if (ShowProgressCallBackTitle)
        ShowProgressCallBackTitle(tr("Reading Audio files metadata"));
    return ReadAllFromFiles(fOptions);
}

bool TTagger::ReadAllFilesFromXML(const TMethod1String& fCallback)
{
    const TBatch batch(*this);
    if (ShowProgressCallBackTitle)
        ShowProgressCallBackTitle(tr("Listing Audio files"));

    const TScanSettings settings = ReadScanSettings(AppName);
    TFileScannerIOUtils scanner;
    scanner.RootFoldersList = settings.Folders;
    scanner.FilesExtentionsList = ScanExtensions.isEmpty() ? settings.Extensions : ScanExtensions;
    scanner.Actions = escprocess;
    scanner.PToStop = ToStopPtr;
    scanner.CB_Process = [&](const QString& fPath) { oToProceed ? fCallback(fPath) : scanner.InteruptScan(); };
    const bool finished = scanner.Searchfiles(true);

    QStringList report;
    if (!scanner.LeftOut().isEmpty()) {
        report << TDMTrans::strgsTheseDir() + ':' + CRLF + CRLF + scanner.Log() + CRLF + CRLF +
                      TDMTrans::strgsCanotRead() + '!' + CRLF + tr("Either they are empty, corrupted or do not exist") +
                      CRLF + tr("Try to change their names and try again");
    }
    if (!scanner.BadNames().isEmpty())
        report << TFileScannerIOUtils::BadNamesHeading() + CRLF + CRLF + scanner.BadNamesReport().join(CRLF);
    if (!report.isEmpty())
        ShowReport(report.join(QString(CRLF) + CRLF));
    return finished && !(ToStopPtr && *ToStopPtr);
}

bool TTagger::FindCommonTags()
{
    const TBatch batch(*this);
    QStringList files = Files;
    files.removeAll(QString());

    TAudioDataRead common;
    const bool allRead = ForEachFile(files, TProgress::Position,
                                     [&](const QString& fPath, qsizetype fIndex) {
                                         TAudioDataRead record;
                                         if (ReadAFile(fPath, record, etrBackup))
                                             common.Intersection(fIndex == 0 ? record : common, record);
                                         return true;
                                     }) &&
                         batch.Succeeded();

    AudioData.blank();
    if (allRead)
        AudioData.AssignTags(common);
    return allRead;
}

TRawTagListing TTagger::ListAudioAllTags() const
{
    using enum TRawTagListing::TOutcome;
    TRawTagListing listing{Files.isEmpty() ? MissingFile : Done, TAudioFile::DefineTaggingModel(Files.value(0))};
    for (const QString& path : Files) {
        const auto file = TAudioFile::ForFile(path);
        if (!file || TAudioFile::DefineTaggingModel(path) != listing.Model) {
            listing.Outcome = QFileInfo(path).isFile() ? MixedFormats : MissingFile;
            break;
        }
        listing.Tags += file->ListAllTags();
    }
    return listing;
}

bool TTagger::CoreReadAudiofile(TenumTaggerReadSet fOptions, const std::function<void(qsizetype)>& fCallback)
{
    const TBatch batch(*this);
    const bool finished = ForEachFile(Files, TProgress::PositionOfTotal, [&](const QString& fPath, qsizetype fIndex) {
        if (ReadAFile(fPath, AudioData, fOptions))
            fCallback(fIndex);
        return true;
    });
    return finished && batch.Succeeded();
}

bool TTagger::SaveMetaDataToXML(QByteArray& fStream)
{
    return CoreReadAudiofile({}, [&](qsizetype fIndex) { AudioData.WriteXMLToStream(fStream, int(fIndex) + 1); });
}

QList<int> TTagger::DiscOffsets()
{
    QList<int> offsets{LeadInSeconds};
    double seconds = 0;
    for (const QString& path : std::as_const(Files)) {
        if (!ReadAFile(path, AudioData))
            return {};
        seconds += AudioData.DurationSec;
        offsets.append(static_cast<int>(std::lrint(seconds)) + LeadInSeconds);
    }
    return Files.isEmpty() ? QList<int>() : offsets;
}

QString TTagger::TOC()
{
    return DiscOf(DiscOffsets()).TOC();
}

QString TTagger::FreeDBID()
{
    return DiscOf(DiscOffsets()).Query().toUpper();
}

void TTagger::BackUpStart()
{
    oUndoStrm.clear();
    TXMLAudio::BeginBlockDeclaration(oUndoStrm);
}

void TTagger::BackUpEnd()
{
    TXMLAudio::EndBlockDeclaration(oUndoStrm);
}

} // namespace quorlin
