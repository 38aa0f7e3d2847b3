#pragma once

#include <QObject>

#include <functional>

class ParamDialog;
class QString;
class QWidget;
struct ParamTask;

// Who a type transfer talks to, the seam to the window that owns the receive path: the main
// window in the program, the receive drain in tests.
class TransferHost
{
public:
    virtual ~TransferHost() = default;
    // Connects the window's acknowledgement signals to the dialog for the time of a run, and
    // takes them back.
    virtual void attach(ParamDialog *dialog) = 0;
    virtual void detach(ParamDialog *dialog) = 0;
    // Ends the connection on the GUI side; called before a failure is reported.
    virtual void disconnectDevice() = 0;
};

// Reads one microphone or speaker type block from the device and then asks the device to load
// that type. One transfer runs at a time.
namespace TypeTransfer {

void setHost(TransferHost *host);
TransferHost *host();

// Ten microphone and ten speaker types; their long parameters lie side by side with others.
constexpr int TypeCount = 10;

enum class Kind { Microphone, Speaker };

struct Request
{
    Kind kind;
    qint32 index;   // 0 to TypeCount - 1
    bool shown;     // the progress dialog visible, or the run hidden
    quint32 loadId; // the load request, sent with index
};

// Whether a transfer is running, its failure box included; its hidden run processes events
// meanwhile.
bool running();

// Tells when a transfer starts and when it has ended (after its failure box), so what could
// start another one waits.
class Notifier : public QObject
{
    Q_OBJECT

signals:
    void runningChanged(bool running);
};

Notifier *notifier();

// Reads the type's block (276 or 164 bytes) and hands it to load. When the read and load succeed the load request is
// queued (while online) and the result is true. Otherwise (a rejected run, no host, a
// block load refuses, another transfer running, an index beyond the types) nothing is loaded and no load request goes out;
// a failed run disconnects through the host and then says so in a warning box.
bool run(QWidget *parent, const Request &request,
         const std::function<bool(const quint8 *block, int size)> &load);

// Runs one long-parameter task through the host, the progress dialog shown or hidden; true
// when it succeeded. Refused (false, nothing sent) while another transfer runs; a failed run
// disconnects through the host and then shows failureText in a warning box.
bool runTask(QWidget *parent, const ParamTask &task, bool shown, const QString &failureText);

} // namespace TypeTransfer
