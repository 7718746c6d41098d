/*
 * Answers translation requests from two French catalogues and remembers which message a plain
 * caption came from, so that a shown text can be switched later. The translator caches captions by
 * language and message, and Retranslated finds the message again by the address of the caption's
 * characters. SetActiveLanguage stores the language before it reinstalls the translator and
 * signals the listeners, so their refreshes already read the new one.
 */
#include "platform/desktop/ULanguage.h"

#include "platform/desktop/UFolders.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QMutex>
#include <QPointer>
#include <QTranslator>

#include <atomic>
#include <map>

namespace quorlin {

namespace {

/// Answers every tr() of the process. It keeps each string that it hands out. Copies of a QString share their
/// characters, so the address of those characters tells, at any later time, which message a caption came from.
class TCaptionTranslator : public QTranslator
{
    Q_OBJECT

public:
    static TCaptionTranslator& Instance()
    {
        // Null again once the application has deleted its child; a later application then gets a
        // new translator with an empty cache.
        static QPointer<TCaptionTranslator> instance;
        if (!instance)
            instance = new TCaptionTranslator(QCoreApplication::instance());
        return *instance;
    }

    // The base class has loaded nothing itself and would report empty, whereupon installTranslator
    // sends no LanguageChange event.
    bool isEmpty() const override { return false; }

    QString translate(const char* fContext, const char* fSource, const char* fComment, int fCount) const override
    {
        const TMessage message{fContext, fSource, fComment};
        // Qt passes -1 for a text without a number. Counted texts are neither cached nor traced,
        // so Retranslated gives nothing for them.
        return fCount >= 0 ? Lookup(message, fCount) : Caption(message);
    }

    std::optional<QString> Retranslated(const QString& fText) const
    {
        QMutexLocker lock(&oMutex);
        const TMessage* message = oOrigins.value(fText.constData());
        // Caption locks the same mutex, which is not recursive, so it must be free by then.
        lock.unlock();
        return message ? std::optional(Caption(*message)) : std::nullopt;
    }

    static inline std::atomic<TLanguage> Language = TLanguage::English;

signals:
    void LanguageChanged();

private:
    using TMessage = std::tuple<QByteArray, QByteArray, QByteArray>; // context, source text, disambiguation

    explicit TCaptionTranslator(QObject* fParent) : QTranslator(fParent)
    {
        std::ignore = oSuiteFrench.load(ShippedDataFolder() + "translations/quorlin_fr.qm");
        std::ignore = oQtFrench.load("qtbase_fr", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }

    QString Lookup(const TMessage& fMessage, int fCount) const
    {
        const auto& [context, source, comment] = fMessage;
        if (Language == TLanguage::French) {
            // The suite's wording wins over Qt's. An empty answer means that the catalogue lacks
            // the message, and the source text is the last resort.
            for (const QTranslator* catalogue : {&oSuiteFrench, &oQtFrench}) {
                if (QString text = catalogue->translate(context, source, comment, fCount); !text.isEmpty())
                    return text;
            }
        }
        return QString::fromUtf8(source);
    }

    QString Caption(const TMessage& fMessage) const
    {
        const QMutexLocker lock(&oMutex);
        const auto [entry, isNew] = oCaptions.try_emplace({Language, fMessage});
        if (isNew) {
            entry->second = Lookup(fMessage, -1);
            if (!entry->second.isEmpty())
                oOrigins.insert(entry->second.constData(), &entry->first.second);
        }
        return entry->second;
    }

    QTranslator oSuiteFrench;
    QTranslator oQtFrench;
    mutable QMutex oMutex;
    mutable std::map<std::pair<TLanguage, TMessage>, QString> oCaptions;
    // Its keys point into the strings of oCaptions, its values to the messages there. Both stay
    // valid because map nodes do not move and entries are neither changed nor erased.
    mutable QHash<const QChar*, const TMessage*> oOrigins;
};

} // namespace

TLanguage ActiveLanguage()
{
    return TCaptionTranslator::Language;
}

void SetActiveLanguage(TLanguage fLanguage)
{
    TCaptionTranslator& translator = TCaptionTranslator::Instance();
    // A value of 7 becomes English here, so no cache key holds an unknown language.
    TCaptionTranslator::Language = fLanguage == TLanguage::French ? TLanguage::French : TLanguage::English;
    // Installing it anew makes Qt's own widgets fetch their texts again.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::installTranslator(&translator);
    emit translator.LanguageChanged();
}

void OnLanguageChange(QObject* fContext, const std::function<void()>& fRefresh)
{
    QObject::connect(&TCaptionTranslator::Instance(), &TCaptionTranslator::LanguageChanged, fContext, fRefresh);
    fRefresh();
}

std::optional<QString> Retranslated(const QString& fText)
{
    return TCaptionTranslator::Instance().Retranslated(fText);
}

} // namespace quorlin

#include "ULanguage.moc"
