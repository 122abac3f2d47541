#include "platform/PrintService.h"

#include "platform/ErrorDisplay.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStringList>

#include <cups/cups.h>

#include <functional>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("PrintService", text);
}

// Called by libcups whenever the server has kept it waiting for a while: waiting goes on only
// until the deadline of the current question.
int keepWaiting(http_t *, void *data)
{
    return static_cast<QDeadlineTimer *>(data)->hasExpired() ? 0 : 1;
}

QString printerUri(const QString &printer)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", printer.toUtf8().constData());
    return QString::fromUtf8(uri);
}

QStringList attributeValues(ipp_t *response, const char *name)
{
    QStringList values;
    if (ipp_attribute_t *attribute = ippFindAttribute(response, name, IPP_TAG_ZERO)) {
        for (int i = 0; i < ippGetCount(attribute); ++i)
            values << QString::fromUtf8(ippGetString(attribute, i, nullptr));
    }
    return values;
}
} // namespace

struct PrintService::Connection
{
    http_t *http = nullptr;
    QDeadlineTimer deadline;

    ~Connection()
    {
        if (http)
            httpClose(http);
    }
};

PrintService::PrintService(int deadlineMs) : deadlineMs(deadlineMs) {}

PrintService::~PrintService() = default;

PrintService::Connection &PrintService::connect()
{
    if (!connection) {
        auto made = std::make_unique<Connection>();
        made->deadline.setRemainingTime(deadlineMs);
        made->http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                  deadlineMs, nullptr);
        if (!made->http) {
            throw PlatformError(
                tr("The print service cannot be reached (%1), so nothing can be printed.")
                    .arg(QString::fromUtf8(cupsServer())));
        }
        connection = std::move(made);
        // Checked a few times a second while a request waits for its answer.
        httpSetTimeout(connection->http, 0.1, keepWaiting, &connection->deadline);
    }
    connection->deadline.setRemainingTime(deadlineMs);
    return *connection;
}

void PrintService::failRequest(const QString &what)
{
    if (connection && connection->deadline.hasExpired()) {
        throw PlatformError(
            tr("The print service did not respond within %1 seconds, so nothing was printed.")
                .arg(deadlineMs / 1000.0));
    }
    throw PlatformError(
        tr("The print service cannot be reached (%1: %2), so nothing can be printed.")
            .arg(what, QString::fromUtf8(cupsLastErrorString())));
}

QString PrintService::readyDefaultPrinter()
{
    Connection &server = connect();
    cups_dest_t *dests = nullptr;
    const int count = cupsGetDests2(server.http, &dests);
    // Freed on every way out, the throws included.
    const std::unique_ptr<cups_dest_t, std::function<void(cups_dest_t *)>> owned(
        dests, [count](cups_dest_t *d) { cupsFreeDests(count, d); });
    if (count == 0) {
        // A server without printers answers "not found"; anything else is a failure to answer.
        if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE &&
            cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND)
            failRequest(tr("asking for the printers"));
        throw PlatformError(tr("No printer is installed."));
    }

    const cups_dest_t *target = cupsGetDest(nullptr, nullptr, count, dests);
    if (!target)
        throw PlatformError(tr("No printer is set as the default printer."));
    const QString name = QString::fromUtf8(target->name);

    // CUPS reports a printer that was stopped, by hand or after a failure, as state 5.
    const char *state = cupsGetOption("printer-state", target->num_options, target->options);
    if (state && QByteArray(state) == QByteArray::number(IPP_PSTATE_STOPPED)) {
        throw PlatformError(
            tr("The printer \"%1\" is stopped or reports an error, so it cannot take the job.")
                .arg(name));
    }
    const char *accepting =
        cupsGetOption("printer-is-accepting-jobs", target->num_options, target->options);
    if (accepting && QByteArray(accepting) == "false") {
        throw PlatformError(
            tr("The printer \"%1\" is not accepting jobs: %2").arg(name, refusalReason(name)));
    }
    return name;
}

QString PrintService::refusalReason(const QString &printer)
{
    Connection &server = connect();
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 printerUri(printer).toUtf8().constData());
    static const char *const wanted[] = {"printer-state-message", "printer-state-reasons"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr,
                  wanted);
    ipp_t *response = cupsDoRequest(server.http, request, "/");
    if (!response)
        failRequest(tr("asking why the printer takes no jobs"));
    QString message = attributeValues(response, "printer-state-message").join(QLatin1Char(' '));
    QStringList reasons = attributeValues(response, "printer-state-reasons");
    ippDelete(response);
    reasons.removeAll(QStringLiteral("none"));
    if (message.trimmed().isEmpty())
        message = reasons.join(QStringLiteral(", "));
    return message.trimmed().isEmpty() ? tr("the print service gives no reason.") : message;
}

int PrintService::submitPdf(const QString &printer, const QString &fileName, const QString &title,
                            const QString &media)
{
    Connection &server = connect();
    cups_option_t *options = nullptr;
    int optionCount = cupsAddOption("document-format", CUPS_FORMAT_PDF, 0, &options);
    // Without it the server takes the pages for its own default paper and scales them to fit.
    if (!media.isEmpty())
        optionCount = cupsAddOption("media", media.toUtf8().constData(), optionCount, &options);
    const int job = cupsPrintFile2(server.http, printer.toUtf8().constData(),
                                   fileName.toLocal8Bit().constData(), title.toUtf8().constData(),
                                   optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (job > 0)
        return job;
    if (server.deadline.hasExpired() || cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        failRequest(tr("handing over the job"));
    throw PlatformError(tr("The printer \"%1\" refused the print job: %2")
                            .arg(printer, QString::fromUtf8(cupsLastErrorString())));
}
