#pragma once
// The scanner seam: the devices there are, the one chosen, and one blocking
// acquisition that another thread may cancel. The program keeps one scanner
// (and with it the chosen device) while it runs; tests put a double in its
// place.

#include <QImage>
#include <QList>
#include <QString>

#include <memory>

namespace scan {

// How an acquisition ended, as the capture screen tells them apart.
enum Status : int {
    Ok = 0,
    StartFailed = -50,  // no device, or the device could not be opened
    Cancelled = -8,     // cancelled by the user (or by the device)
    Failed = -1,        // any other failure while scanning
};

struct Device {
    QString name;  // what selectDevice takes
    QString vendor, model, type;
};

struct Acquired {
    int status = Failed;
    QImage image;    // null unless status is Ok
    QString detail;  // the backend's own words about a failure, for logs
};

class Scanner {
public:
    virtual ~Scanner() = default;
    // The devices found now (may take a moment: backends probe).
    virtual QList<Device> devices() = 0;
    // The device later acquisitions use; "" goes back to the first found.
    virtual void selectDevice(const QString& name) = 0;
    virtual QString selectedDevice() const = 0;
    // Scans one picture (colour, 150 dpi where the device offers it).
    // Blocks; meant to run in a worker thread.
    virtual Acquired acquire() = 0;
    // Asks a running acquisition, from any thread, to stop; it then returns
    // Cancelled. Does nothing when none runs.
    virtual void cancel() = 0;
};

// The program's scanner: SANE unless a test has put another in place.
Scanner& scanner();
// Puts `s` in place of the program's scanner (null: back to SANE).
void setScanner(std::unique_ptr<Scanner> s);
// A scanner on the SANE library.
std::unique_ptr<Scanner> makeSaneScanner();

}  // namespace scan
