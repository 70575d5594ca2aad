#pragma once
// The webcam panel of the student form (frmWebCam) and the capture device
// behind it.
//
// CaptureDevice is what the panel asks of a camera: how many devices there
// are and their names, which one is in use (choosing one that cannot be
// connected fails), the live preview, and saving the current picture as a
// Windows bitmap file. QtCaptureDevice does it with Qt Multimedia; tests
// put a fake in its place.

#include <QFrame>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QStackedLayout;

namespace students {

class CaptureDevice {
public:
    virtual ~CaptureDevice() = default;

    // Number of capture devices; 0 or less: none installed.
    virtual int deviceCount() = 0;
    // The name of device `index` (0-based), as the list shows it.
    virtual QString deviceName(int index) = 0;
    // The device in use (-1: none).
    virtual int currentDevice() const = 0;
    // Connects device `index`; false with the reason in `error` when it
    // cannot be connected (no device is in use then).
    virtual bool setCurrentDevice(int index, QString* error = nullptr) = 0;
    // Live preview on or off.
    virtual void setPreview(bool on) = 0;
    // Writes the current picture to `path` as a Windows bitmap file; false
    // with a description of the failure in `error`.
    virtual bool savePicture(const QString& path, QString* error = nullptr) = 0;
    // The widget the preview is drawn on (owned by the device); null when
    // the device draws none.
    virtual QWidget* previewWidget() { return nullptr; }
};

// The cameras Qt Multimedia finds (GStreamer on Linux, V4L2 devices). Waits
// are bounded: a device counts as not connected when it reports an error or
// is not active after a short wait, and a capture that brings no picture in
// time fails.
class QtCaptureDevice final : public CaptureDevice {
public:
    explicit QtCaptureDevice(int connectWaitMs = 3000, int captureWaitMs = 5000);
    ~QtCaptureDevice() override;

    int deviceCount() override;
    QString deviceName(int index) override;
    int currentDevice() const override;
    bool setCurrentDevice(int index, QString* error = nullptr) override;
    void setPreview(bool on) override;
    bool savePicture(const QString& path, QString* error = nullptr) override;
    QWidget* previewWidget() override;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// The panel: the caption "Dijital Kamera & WebCam", the preview
// (ezVidCap1), "Fotoğraf Çek" (Command10), "Vazgeç" (cmDWebcamVazgec) and
// the device list (cbDriver). While it is open everything else of its
// window is disabled.
class WebKamera : public QFrame {
    Q_OBJECT
public:
    explicit WebKamera(QWidget* parent = nullptr);
    ~WebKamera() override;

    // The device the panel drives (a QtCaptureDevice unless set).
    void setAygit(std::unique_ptr<CaptureDevice> aygit);
    CaptureDevice& aygit();

    // Asked before a picture is taken; false stops the capture (the panel
    // closes). The caller says why.
    std::function<bool()> cekimeIzin;

    // Opens the panel: fills the device list, switches the preview on,
    // disables the rest of the window and comes to the front.
    void ac();
    // Closes it: preview off, hidden, the rest of the window enabled again.
    void kapat();
    // Takes the photo: saves the picture to the temporary file, hands it to
    // `cekildi`, deletes it and closes the panel.
    void fotografCek();
    bool acik() const { return acik_; }

signals:
    // A picture was saved to `geciciDosya` (deleted when the slots return).
    void cekildi(const QString& geciciDosya);
    // The panel was closed (after a capture too).
    void kapandi();

private:
    void listeyiDoldur();
    void aygitSecildi(int konum);
    void formuKilitle(bool kilitle);

    std::unique_ptr<CaptureDevice> aygit_;
    QLabel* baslik_ = nullptr;
    QFrame* onizleme_ = nullptr;
    QStackedLayout* onizlemeDuzeni_ = nullptr;
    QPushButton* cek_ = nullptr;
    QPushButton* vazgec_ = nullptr;
    QComboBox* liste_ = nullptr;
    QList<QPointer<QWidget>> kilitlenenler_;
    bool acik_ = false;
    bool listeDolduruluyor_ = false;
    bool aygitYok_ = false;  // the list holds "<none>"
    bool cekiliyor_ = false;
};

}  // namespace students
