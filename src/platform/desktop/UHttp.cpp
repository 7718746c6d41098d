#include "platform/desktop/UHttp.h"

#include "platform/desktop/UFolders.h"
#include "platform/desktop/ULongOperationClass.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QTimer>

#include <unistd.h>

namespace quorlin {

namespace {

/// What Qt may hold for us between two reads, so that a fast server cannot fill the memory behind our back.
constexpr qint64 ReadBufferSize = 1024 * 1024;
/// Qt keeps the status line and the headers of an answer whole until they end, however long they grow. No server
/// needs more than a few kilobytes for them, so while they come the growth of the process is watched instead.
constexpr qint64 MaxHeadGrowth = 32 * 1024 * 1024;
constexpr std::chrono::milliseconds HeadWatchInterval{20};

qint64 ResidentBytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * ::sysconf(_SC_PAGESIZE);
}

THttpWaitView& WaitView()
{
    static THttpWaitView view;
    return view;
}

/// The system's proxies. Told that there is none, Qt reads plain HTTP through an unbuffered socket, where it can miss
/// that the connection closed and take a cut body for a whole one. A socket that is left to find out for itself that
/// there is no proxy is buffered, as those for https always are.
class TBufferingProxies : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& fQuery) override
    {
        QList<QNetworkProxy> proxies = proxyForQuery(fQuery);
        for (QNetworkProxy& proxy : proxies) {
            if (proxy.type() == QNetworkProxy::NoProxy && fQuery.url().scheme() == "http")
                proxy = QNetworkProxy(QNetworkProxy::DefaultProxy);
        }
        return proxies;
    }
};

QNetworkRequest NetworkRequest(const THttpRequest& fRequest)
{
    QNetworkRequest request{QUrl(fRequest.Url.trimmed())};
    // Each redirect is judged by IsSafeRedirect before it is followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      fRequest.Agent.isEmpty() ? QFileInfo(ExePath()).fileName() : fRequest.Agent);
    request.setRawHeader("Accept-Encoding", "identity"); // so that the announced length can be checked
    for (const auto& [name, value] : fRequest.Headers)
        request.setRawHeader(name, value);
    return request;
}

int StatusOf(const QNetworkReply& fReply)
{
    return fReply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool IsSuccess(int fStatus)
{
    return fStatus / 100 == 2;
}

/// Nothing when the answer announces no length; -1 when what it announces is no length, such as a number that does not
/// fit, or two lengths that differ. Qt then reads on until the connection closes, and cannot tell a cut body.
std::optional<qint64> AnnouncedLength(const QNetworkReply& fReply)
{
    if (!fReply.hasRawHeader("Content-Length"))
        return std::nullopt;
    std::optional<qint64> length;
    for (const QByteArray& value : fReply.rawHeader("Content-Length").split(',')) {
        bool isNumber = false;
        const qint64 one = value.trimmed().toLongLong(&isNumber);
        if (!isNumber || one < 0 || (length && *length != one))
            return -1;
        length = one;
    }
    return length;
}

/// The same host, on the same port, or moved up to https, where the certificate proves the host.
bool IsSameServer(const QUrl& fFrom, const QUrl& fTo)
{
    const auto port = [](const QUrl& fUrl) { return fUrl.port(fUrl.scheme() == "https" ? 443 : 80); };
    return fFrom.host().compare(fTo.host(), Qt::CaseInsensitive) == 0 &&
           (fTo.scheme() == "https" ? fFrom.scheme() == "http" || port(fFrom) == port(fTo)
                                    : fFrom.scheme() == "http" && port(fFrom) == port(fTo));
}

/// To http or https only, and never from https down to http. A request that carries a body, such as the account of
/// a service, stays with the server it was meant for: a 307 or a 308 would send the body along to the new address.
bool IsSafeRedirect(const QUrl& fFrom, const QUrl& fTo, bool fCarriesBody)
{
    if (!IsWebAddress(fTo.toString()) || (fFrom.scheme() == "https" && fTo.scheme() != "https"))
        return false;
    return !fCarriesBody || IsSameServer(fFrom, fTo);
}

} // namespace

bool IsWebAddress(const QString& fText)
{
    const QUrl url(fText.trimmed());
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

void SetHttpWaitView(THttpWaitView fView)
{
    WaitView() = std::move(fView);
}

THttpResponse HttpFetch(const THttpRequest& fRequest)
{
    using enum THttpResponse::TOutcome;
    if (!IsWebAddress(fRequest.Url))
        return {.Outcome = BadAddress};

    const TLongOperation operation;
    QNetworkAccessManager manager; // owns the reply and the factory
    manager.setProxyFactory(new TBufferingProxies);
    const QNetworkRequest request = NetworkRequest(fRequest);
    QNetworkReply* reply = fRequest.PostBody ? manager.post(request, *fRequest.PostBody) : manager.get(request);
    reply->setReadBufferSize(ReadBufferSize);

    THttpResponse response;
    std::optional<THttpResponse::TOutcome> givenUp;
    qint64 received = 0;
    QEventLoop loop;
    QTimer silence;
    QTimer deadline;
    const auto giveUp = [&](THttpResponse::TOutcome fOutcome) {
        givenUp = givenUp.value_or(fOutcome);
        loop.quit();
    };
    QObject::connect(&silence, &QTimer::timeout, &loop, [&] { giveUp(TimedOut); });
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] { giveUp(TimedOut); });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        if (givenUp)
            return;
        silence.start();
        const QByteArray piece = reply->readAll();
        received += piece.size();
        const bool streamed = fRequest.CB_Body && IsSuccess(StatusOf(*reply));
        if (streamed) {
            if (!fRequest.CB_Body(piece))
                giveUp(Failed);
            return;
        }
        // Judged before the body grows: growing it past the bound could cost twice the bound.
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (response.Body.size() + piece.size() > fRequest.MaxBodyInMemory || announced > fRequest.MaxBodyInMemory) {
            giveUp(TooLarge);
            return;
        }
        // Room for the whole body at once, so that it is never copied as it grows: a copy costs memory beside the
        // body, and as much again when the copy doubles its room. Only the memory that is written is taken.
        if (response.Body.capacity() == 0)
            response.Body.reserve(announced > 0 ? announced : fRequest.MaxBodyInMemory);
        response.Body.append(piece);
    });
    // From the request, and again from each redirect, until the headers have come.
    QTimer headWatch;
    qint64 headStart = ResidentBytes();
    QObject::connect(&headWatch, &QTimer::timeout, &loop, [&] {
        if (ResidentBytes() - headStart > MaxHeadGrowth)
            giveUp(TooLarge);
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &headWatch, &QTimer::stop);
    QUrl current = request.url();
    QObject::connect(reply, &QNetworkReply::redirected, &loop, [&](const QUrl& fTarget) {
        const QUrl target = current.resolved(fTarget);
        if (!IsSafeRedirect(current, target, fRequest.PostBody.has_value())) {
            giveUp(Failed);
            return;
        }
        current = target;
        headStart = ResidentBytes();
        headWatch.start();
        emit reply->redirectAllowed();
    });
    headWatch.start(HeadWatchInterval);
    silence.start(fRequest.Timeout);
    deadline.setSingleShot(true);
    deadline.start(fRequest.Deadline);
    {
        const std::unique_ptr<QObject> view =
            WaitView() ? WaitView()(request.url(), [&] { giveUp(Cancelled); }) : nullptr;
        loop.exec();
    }
    if (!reply->isFinished())
        reply->abort();

    response.Body.squeeze();
    response.Status = StatusOf(*reply);
    response.ContentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    // Behind a proxy too, a body that is shorter than announced must not pass.
    const std::optional<qint64> announced = AnnouncedLength(*reply);
    const bool isWhole = reply->isFinished() && reply->error() == QNetworkReply::NoError && announced != -1 &&
                         received >= announced.value_or(0);
    if (givenUp)
        response.Outcome = *givenUp;
    else if (IsSuccess(response.Status) && isWhole)
        response.Outcome = Success;
    else
        response.Outcome = response.Status >= 400 ? ErrorStatus : Failed;
    return response;
}

} // namespace quorlin
