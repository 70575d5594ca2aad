/*
 * Takes a student's photograph with a camera, in a panel laid over the form. WebKamera holds the
 * controls and talks to a CaptureDevice; QtCaptureDevice implements that with Qt Multimedia and
 * turns its asynchronous signals into calls that return when done or out of time. ac fills the
 * list, starts the preview and locks the rest of the window; fotografCek saves to a temporary
 * file, announces it with cekildi, deletes it and closes. The device list must be read before a
 * device can be chosen by index.
 */
#include "students/ui/WebKamera.h"

#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/Prompter.h"
#include "students/FotografIslemleri.h"

#include <QBuffer>
#include <QCamera>
#include <QCameraDevice>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageCapture>
#include <QLabel>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace students {

namespace {

// Runs a local event loop until `bitti` answers true or `ms` have passed;
// the user's clicks wait meanwhile, so nothing starts twice. Signals that
// may end the wait call `uyandir`.
class SinirliBekleme {
public:
    explicit SinirliBekleme(int ms)
    {
        // The time runs from construction, not from bekle, so several waits on one object share a
        // single limit.
        zaman_.setSingleShot(true);
        QObject::connect(&zaman_, &QTimer::timeout, &dongu_, &QEventLoop::quit);
        zaman_.start(ms);
    }
    // Only wakes the loop; bekle then tests its condition again, so a signal that changes nothing
    // relevant does not end the wait. Called while no loop runs it has no effect, which is
    // harmless because bekle tests before it sleeps.
    void uyandir() { dongu_.quit(); }
    // Waits while `bitti` is false and time is left.
    template <typename F>
    void bekle(F bitti)
    {
        while (!bitti() && zaman_.isActive()) dongu_.exec(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QEventLoop dongu_;
    QTimer zaman_;
};

// A text of blanks only counts as no text: "  " gives yedek, so the user never gets an empty
// message.
QString hataVeya(const QString& metin, const QString& yedek) { return metin.trimmed().isEmpty() ? yedek : metin; }

}  // namespace

// --- QtCaptureDevice

struct QtCaptureDevice::Impl {
    int connectWaitMs;
    int captureWaitMs;
    // The list as of the last deviceCount call; indexes refer to it, and before that call every
    // index is refused.
    QList<QCameraDevice> devices;
    int current = -1;
    bool preview = false;
    QMediaCaptureSession session;
    QImageCapture capture;
    std::unique_ptr<QCamera> camera;
    // Guarded because the widget is given to a layout, whose parent may delete it before the
    // device does.
    QPointer<QVideoWidget> view;

    // Starts the camera and waits until it runs; "" when it does.
    QString baslat()
    {
        if (!camera) return QStringLiteral("Kamera bağlı değil.");
        if (camera->isActive()) return {};
        QString hata;
        // start() only asks for the camera; the result comes by signal. The wait ends on success,
        // on an error or when connectWaitMs is over, and the last case gets its own message below.
        SinirliBekleme bekleme(connectWaitMs);
        const auto c1 = QObject::connect(camera.get(), &QCamera::errorOccurred, [&](QCamera::Error, const QString& s) {
            hata = hataVeya(s, QStringLiteral("Kamera açılamadı."));
            bekleme.uyandir();
        });
        const auto c2 = QObject::connect(camera.get(), &QCamera::activeChanged, [&](bool) { bekleme.uyandir(); });
        camera->start();
        bekleme.bekle([&] { return camera->isActive() || !hata.isEmpty(); });
        // The handlers refer to locals of this call while the camera lives on, so they must be
        // gone before returning.
        QObject::disconnect(c1);
        QObject::disconnect(c2);
        if (hata.isEmpty() && !camera->isActive()) hata = QStringLiteral("Kamera zamanında açılmadı.");
        return hata;
    }
};

QtCaptureDevice::QtCaptureDevice(int connectWaitMs, int captureWaitMs) : d_(std::make_unique<Impl>())
{
    d_->connectWaitMs = connectWaitMs;
    d_->captureWaitMs = captureWaitMs;
    d_->session.setImageCapture(&d_->capture);
}

QtCaptureDevice::~QtCaptureDevice()
{
    // The camera is stopped and taken off the session before the members are destroyed. If the
    // view's parent has deleted it already, the pointer is null and delete does nothing.
    if (d_->camera) d_->camera->stop();
    d_->session.setCamera(nullptr);
    d_->session.setVideoOutput(nullptr);
    delete d_->view.data();
}

int QtCaptureDevice::deviceCount()
{
    d_->devices = QMediaDevices::videoInputs();
    return int(d_->devices.size());
}

QString QtCaptureDevice::deviceName(int index)
{
    return index >= 0 && index < d_->devices.size() ? d_->devices.at(index).description() : QString();
}

int QtCaptureDevice::currentDevice() const { return d_->current; }

bool QtCaptureDevice::setCurrentDevice(int index, QString* error)
{
    // The device in use is let go first: a camera is seldom opened twice.
    d_->session.setCamera(nullptr);
    if (d_->camera) d_->camera->stop();
    d_->camera.reset();
    d_->current = -1;
    if (index < 0 || index >= d_->devices.size()) {
        if (error) *error = QStringLiteral("Böyle bir kamera yok.");
        return false;
    }
    d_->camera = std::make_unique<QCamera>(d_->devices.at(index));
    d_->session.setCamera(d_->camera.get());
    // Started even without a preview, to learn whether the device really opens. current is set
    // only after that, so a failed change leaves no device in use; without a preview the camera is
    // stopped again.
    const QString hata = d_->baslat();
    if (!hata.isEmpty()) {
        d_->session.setCamera(nullptr);
        d_->camera.reset();
        if (error) *error = hata;
        return false;
    }
    d_->current = index;
    if (!d_->preview) d_->camera->stop();
    return true;
}

void QtCaptureDevice::setPreview(bool on)
{
    // Kept even when there is no camera yet, so that one chosen later stays running.
    d_->preview = on;
    if (!d_->camera) return;
    if (on)
        d_->baslat();
    else
        d_->camera->stop();
}

bool QtCaptureDevice::savePicture(const QString& path, QString* error)
{
    const auto hataVer = [&](const QString& m) {
        if (error) *error = m;
        return false;
    };
    if (const QString h = d_->baslat(); !h.isEmpty()) return hataVer(h);

    QImage resim;
    QString hata;
    int istek = -1;
    // One limit covers both waits below: with 5000 ms, a camera ready after 2000 ms has 3000 ms
    // left to deliver the picture.
    SinirliBekleme bekleme(d_->captureWaitMs);
    const auto c1 = QObject::connect(&d_->capture, &QImageCapture::imageCaptured, [&](int id, const QImage& r) {
        // istek is still -1 until capture() has returned, so a signal arriving during that call is
        // accepted; afterwards an answer to another request is ignored.
        if (istek != -1 && id != istek) return;
        resim = r;
        bekleme.uyandir();
    });
    const auto c2 = QObject::connect(&d_->capture, &QImageCapture::errorOccurred,
                                     [&](int id, QImageCapture::Error, const QString& s) {
                                         if (istek != -1 && id != istek) return;
                                         hata = hataVeya(s, QStringLiteral("Kameradan resim alınamadı."));
                                         bekleme.uyandir();
                                     });
    const auto c3 = QObject::connect(&d_->capture, &QImageCapture::readyForCaptureChanged,
                                     [&](bool) { bekleme.uyandir(); });
    // A capture is requested only from a ready camera. If it never becomes ready, no picture and
    // no error are set, and the time-out message after the disconnects applies.
    bekleme.bekle([&] { return d_->capture.isReadyForCapture(); });
    if (d_->capture.isReadyForCapture()) {
        istek = d_->capture.capture();
        if (istek == -1) hata = hataVeya(d_->capture.errorString(), QStringLiteral("Kameradan resim alınamadı."));
        bekleme.bekle([&] { return !resim.isNull() || !hata.isEmpty(); });
    }
    QObject::disconnect(c1);
    QObject::disconnect(c2);
    QObject::disconnect(c3);
    if (!hata.isEmpty()) return hataVer(hata);
    if (resim.isNull()) return hataVer(QStringLiteral("Kamera zamanında resim vermedi."));

    // The picture is encoded in memory first, so a failed conversion writes no file.
    QByteArray veri;
    QBuffer tampon(&veri);
    tampon.open(QIODevice::WriteOnly);
    if (!resim.save(&tampon, "BMP")) return hataVer(QStringLiteral("Resim hazırlanamadı: %1").arg(path));
    if (const QString neden = sys::writeOwnerOnlyFile(path, veri); !neden.isEmpty())
        return hataVer(QStringLiteral("Resim dosyası yazılamadı: %1\n%2").arg(path, neden));
    return true;
}

QWidget* QtCaptureDevice::previewWidget()
{
    if (!d_->view) {
        // Made on first request and without a parent; the layout it is added to gives it one.
        // Later calls return the same widget while it lives.
        d_->view = new QVideoWidget;
        d_->view->setAspectRatioMode(Qt::IgnoreAspectRatio);  // stretched to the control
        d_->session.setVideoOutput(d_->view.data());
    }
    return d_->view.data();
}

// --- The panel

WebKamera::WebKamera(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("frmWebCam"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);

    baslik_ = new QLabel(QStringLiteral("Dijital Kamera & WebCam"), this);
    baslik_->setObjectName(QStringLiteral("Label_WebCam"));
    baslik_->setTextFormat(Qt::PlainText);
    QFont f = baslik_->font();
    f.setBold(true);
    baslik_->setFont(f);

    onizleme_ = new QFrame(this);
    onizleme_->setObjectName(QStringLiteral("ezVidCap1"));
    onizleme_->setFrameShape(QFrame::Box);
    onizleme_->setMinimumSize(240, 180);
    onizleme_->setStyleSheet(QStringLiteral("QFrame#ezVidCap1 { background: black; }"));
    onizlemeDuzeni_ = new QStackedLayout(onizleme_);
    onizlemeDuzeni_->setContentsMargins(1, 1, 1, 1);

    cek_ = new QPushButton(QStringLiteral("Fotoğraf Çek"), this);
    cek_->setObjectName(QStringLiteral("Command10"));
    vazgec_ = new QPushButton(QStringLiteral("Vazgeç"), this);
    vazgec_->setObjectName(QStringLiteral("cmDWebcamVazgec"));
    liste_ = new QComboBox(this);
    liste_->setObjectName(QStringLiteral("cbDriver"));
    liste_->setEditable(false);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(liste_, 1);
    dugmeler->addWidget(cek_);
    dugmeler->addWidget(vazgec_);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(6, 4, 6, 6);
    duzen->addWidget(baslik_);
    duzen->addWidget(onizleme_, 1);
    duzen->addLayout(dugmeler);

    connect(cek_, &QPushButton::clicked, this, &WebKamera::fotografCek);
    connect(vazgec_, &QPushButton::clicked, this, &WebKamera::kapat);
    connect(liste_, &QComboBox::activated, this, &WebKamera::aygitSecildi);
    hide();
}

WebKamera::~WebKamera()
{
    // Destroyed while open, the panel must still enable the widgets it locked, as nothing else
    // remembers them.
    if (acik_) formuKilitle(false);
}

void WebKamera::setAygit(std::unique_ptr<CaptureDevice> aygit)
{
    if (aygit_) {
        // The old device's view leaves the layout before the assignment below destroys that
        // device.
        aygit_->setPreview(false);
        if (QWidget* eski = aygit_->previewWidget()) onizlemeDuzeni_->removeWidget(eski);
    }
    aygit_ = std::move(aygit);
    if (aygit_)
        if (QWidget* w = aygit_->previewWidget()) onizlemeDuzeni_->addWidget(w);
}

CaptureDevice& WebKamera::aygit()
{
    // Made when first needed, so a form that never opens the panel never
    // wakes the media backend.
    if (!aygit_) setAygit(std::make_unique<QtCaptureDevice>());
    return *aygit_;
}

void WebKamera::ac()
{
    listeyiDoldur();
    aygit().setPreview(true);
    formuKilitle(true);
    acik_ = true;
    show();
    raise();
    QCoreApplication::processEvents();
}

void WebKamera::kapat()
{
    if (aygit_) aygit_->setPreview(false);
    hide();
    if (acik_) formuKilitle(false);
    acik_ = false;
    // Sent on every call, whether a picture was taken or not.
    emit kapandi();
}

void WebKamera::listeyiDoldur()
{
    listeDolduruluyor_ = true;
    liste_->clear();
    const int sayi = aygit().deviceCount();
    aygitYok_ = sayi <= 0;
    if (aygitYok_) {
        // "<none>" stands for no device: choosing it connects nothing.
        liste_->addItem(QStringLiteral("<none>"));
        liste_->setCurrentIndex(0);
        listeDolduruluyor_ = false;
        sys::msgBox(QStringLiteral("Video Capture Aygıtı Bulunamadı !"), sys::vbInformation, sys::programTitle(),
                    this);
        return;
    }
    for (int i = 0; i < sayi; ++i) liste_->addItem(aygit().deviceName(i));
    const int kullanilan = aygit().currentDevice();
    // Cleared before aygitSecildi is called, which would otherwise return at once. That call is
    // needed because activated reports only the user's choices, not setCurrentIndex.
    listeDolduruluyor_ = false;
    // A device number outside the new list falls back to the first entry: with 2 cameras, 1 stays
    // 1, while 2 or -1 becomes 0.
    liste_->setCurrentIndex(kullanilan >= 0 && kullanilan < sayi ? kullanilan : 0);
    aygitSecildi(liste_->currentIndex());
}

void WebKamera::aygitSecildi(int konum)
{
    if (listeDolduruluyor_ || aygitYok_ || !aygit_ || konum < 0) return;
    const int onceki = aygit_->currentDevice();
    // Choosing the device in use again changes nothing, which spares the camera a restart when the
    // panel is reopened.
    if (konum == onceki) return;
    if (aygit_->setCurrentDevice(konum)) return;
    // The device used before comes back, and the list shows it again.
    if (onceki >= 0) aygit_->setCurrentDevice(onceki);
    // If the earlier device does not open either, currentDevice is -1 and the list shows no
    // choice.
    liste_->setCurrentIndex(aygit_->currentDevice());
    sys::msgBox(QStringLiteral("Sürücü ile bağlantı sağlanamadı!"), sys::vbCritical, QStringLiteral("Dikkat"), this);
}

void WebKamera::fotografCek()
{
    // Keeps a second call out while the first is still waiting for the camera or showing a
    // message.
    if (cekiliyor_) return;
    cekiliyor_ = true;
    cek_->setEnabled(false);
    // An unset cekimeIzin means permission; a refusal skips the picture but still closes the
    // panel.
    if (!cekimeIzin || cekimeIzin()) {
        const QString gecici = GeciciCekimDosyasi(sys::clock().now().time());
        QString hata;
        if (!aygit().savePicture(gecici, &hata))
            sys::msgBox(hata, sys::vbInformation, sys::programTitle(), this);
        else if (QFileInfo::exists(gecici))
            emit cekildi(gecici);
        // Deleted whether the capture worked or not, so a receiver of cekildi must read the file
        // during the signal.
        sys::DosyaSil(gecici);
    }
    cek_->setEnabled(true);
    cekiliyor_ = false;
    kapat();
}

void WebKamera::formuKilitle(bool kilitle)
{
    if (!kilitle) {
        // Only widgets this panel disabled are enabled again; those destroyed meanwhile have
        // become null and are skipped.
        for (const QPointer<QWidget>& w : std::as_const(kilitlenenler_))
            if (w) w->setEnabled(true);
        kilitlenenler_.clear();
        return;
    }
    // Everything of the window but the panel and the frames that hold it.
    for (QWidget* w = this; w->parentWidget() && !w->isWindow(); w = w->parentWidget())
        for (QWidget* kardes : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (kardes != w && !kardes->isWindow() && kardes->isEnabled()) {
                // The loop climbs from the panel to the window and disables the siblings at each
                // level, never an ancestor, since that would disable the panel too. Widgets found
                // disabled are not recorded and so stay disabled on unlocking; for the same
                // reason, locking twice records nothing twice.
                kardes->setEnabled(false);
                kilitlenenler_.append(kardes);
            }
}

}  // namespace students
