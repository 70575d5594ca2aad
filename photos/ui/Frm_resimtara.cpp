/*
 * Takes a picture from a file or the scanner, lets the user frame a part of it and change its
 * brightness and contrast, and saves that part as the photo of the student whose number is typed.
 * Both sources load into resim_, show the fitted picture in SecimAlani and frame it whole if no
 * selection is kept. SecimAlani only draws, and passes mouse and keys to the dialog, which holds
 * the selection in secim1_ and secim2_. Resim_Kes cuts the selection for the preview, and
 * NumaraGirildi then saves the cut picture. Enabled states guide the order: the number box opens
 * only after a take and closes again after a save.
 */
#include "photos/ui/Frm_resimtara.h"

#include "common/KayitKutulari.h"
#include "core/KayitPlani.h"
#include "core/Yetki.h"
#include "photos/ResimHesaplari.h"
#include "photos/ui/TarayiciPencereleri.h"
#include "platform/forms/Hourglass.h"
#include "platform/scan/Scanner.h"
#include "platform/sys/Prompter.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSlider>

namespace photos {

// The fitted picture with the selection drawn over it as an inverting
// outline three pixels wide; the mouse goes to the screen.
class SecimAlani : public QWidget {
public:
    explicit SecimAlani(Frm_resimtara* ekran, QWidget* parent) : QWidget(parent), ekran_(ekran)
    {
        setObjectName(QStringLiteral("Picture2"));
        // The part to keep can be drawn with the keys too (see secimTusu).
        setFocusPolicy(Qt::StrongFocus);
    }
    // A new picture hides the outline but leaves the dialog's selection points alone. A caller
    // that wants the frame visible calls cizgiKoy afterwards.
    void resimKoy(const QImage& r)
    {
        resim_ = r;
        cizgi_ = false;
        update();
    }
    void cizgiKoy(QRectF r)
    {
        cizgi_ = true;
        secim_ = r;
        update();
    }
    const QImage& resim() const { return resim_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        if (!resim_.isNull()) p.drawImage(QPointF(0, 0), resim_);
        if (cizgi_) {
            // XOR with white turns each colour channel into 255 minus its value, so the outline is
            // white on black, and a channel of 200 becomes 55.
            p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            p.setPen(QPen(Qt::white, 3));
            p.setBrush(Qt::NoBrush);
            p.drawRect(secim_);
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        // The picture is drawn at 0,0 of this widget, so the mouse position is also the position
        // in the fitted picture and needs no conversion.
        if (e->button() == Qt::LeftButton) ekran_->secimBasla(e->position());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (e->buttons() & Qt::LeftButton) ekran_->secimSurdur(e->position());
    }
    void mouseReleaseEvent(QMouseEvent*) override { ekran_->secimBitir(); }
    void keyPressEvent(QKeyEvent* e) override
    {
        // Keys the dialog does not use go on to QWidget, which ignores them, so they travel up to
        // the parents and Escape still closes the dialog.
        if (ekran_->secimTusu(e->key(), e->modifiers()))
            e->accept();
        else
            QWidget::keyPressEvent(e);
    }

private:
    Frm_resimtara* ekran_;
    QImage resim_;
    // In widget coordinates; drawn only while cizgi_ is true.
    QRectF secim_;
    bool cizgi_ = false;
};

namespace {

const QString kNerko = QStringLiteral("NERKO");
const QString kCerceveIpucu = QStringLiteral("Çerçeve bütün resmi alır. Oklar çerçeveyi taşır, Shift ile oklar "
                                             "boyutunu değiştirir; Enter ya da Alt+A çerçevedekini alır.");

// Builds one adjustment row: a symbol, a slider from -100 to 100 with 0 (no change) in the middle,
// and three captions 420 twips below the slider's top. The parent dialog owns all of them.
QSlider* SurguKur(forms::Dialog& e, const QString& ad, const QString& sembol, double ust)
{
    auto* s = new QSlider(Qt::Horizontal, &e);
    s->setObjectName(ad);
    s->setRange(-100, 100);
    s->setPageStep(10);
    s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval(20);
    e.placeTwips(s, 6840, ust, 3000, 420);
    auto* simge = new QLabel(sembol, &e);
    simge->setAlignment(Qt::AlignCenter);
    e.placeTwips(simge, 6240, ust, 480, 420);
    const std::pair<const char*, double> etiketler[] = {{"-100", 6840}, {" 0", 8190}, {"+100", 9300}};
    for (const auto& [metin, sol] : etiketler) e.placeTwips(new QLabel(QString::fromLatin1(metin), &e), sol, ust + 420, 540, 255);
    return s;
}

}  // namespace

// An empty dugum falls back to "F1"; the node matters later, when NumaraGirildi asks for the write
// right. resim_ gets the frame size kCerceve, the box that pictures are shown in.
Frm_resimtara::Frm_resimtara(const QString& dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(dugum.isEmpty() ? QStringLiteral("F1") : dugum), resim_(kCerceve)
{
    setObjectName(QStringLiteral("Frm_resimtara"));
    setWindowTitle(QStringLiteral("Öğrenci Fotoğrafı Tarama"));
    setClientSizeTwips(10110, 7140);
    setCentring(Centring::OverMainWindow);

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::Panel);
    Picture1->setFrameShadow(QFrame::Sunken);
    placeTwips(Picture1, 120, 120, 5910, 6540);
    // The border is added on both sides so that the inside is exactly kCerceve: a border of 1
    // pixel makes the frame 2 pixels wider and higher.
    Picture1->setFixedSize(kCerceve + QSize(2 * Picture1->frameWidth(), 2 * Picture1->frameWidth()));
    alan_ = new SecimAlani(this, Picture1);
    // Picture2 and alan_ are the same widget: alan_ reaches its own drawing methods, Picture2
    // serves for size, place, focus and enabled state.
    Picture2 = alan_;
    Picture2->setCursor(Qt::CrossCursor);
    Picture2->setToolTip(kCerceveIpucu);

    Picture3 = new QLabel(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setFrameShape(QFrame::Panel);
    Picture3->setFrameShadow(QFrame::Sunken);
    Picture3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(Picture3, 7200, 120, 1524, 1668);
    Picture3->setFixedSize(kOnizlemeKutusu + QSize(2 * Picture3->frameWidth(), 2 * Picture3->frameWidth()));

    Slider1 = SurguKur(*this, QStringLiteral("Slider1"), QStringLiteral("☀"), 1920);
    Slider1->setToolTip(QStringLiteral("Parlaklık"));
    Slider2 = SurguKur(*this, QStringLiteral("Slider2"), QStringLiteral("◐"), 2700);
    Slider2->setToolTip(QStringLiteral("Kontrast"));

    const auto dugme = [this](const char* ad, const QString& metin, double sol, double ust) {
        auto* b = new QPushButton(metin, this);
        b->setObjectName(QString::fromLatin1(ad));
        placeTwips(b, sol, ust, 1800, 420);
        return b;
    };
    Command1 = dugme("Command1", QStringLiteral("&Resim Çağır"), 6240, 3600);
    Command3 = dugme("Command3", QStringLiteral("Resim &Tara"), 8160, 3600);
    Command2 = dugme("Command2", QStringLiteral("Resim &Al"), 6240, 4080);
    Command4 = dugme("Command4", QStringLiteral("Çı&kış"), 8160, 4080);

    Check1 = new QCheckBox(QStringLiteral("Resim Alırken İzle"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    placeTwips(Check1, 6240, 4620, 3600, 285);

    const auto kutu = [this](const char* ad, const QString& etiket, double ust) {
        placeTwips(new QLabel(etiket, this), 6240, ust, 1620, 285);
        auto* t = new QLineEdit(this);
        t->setObjectName(QString::fromLatin1(ad));
        placeTwips(t, 7920, ust - 30, 2040, 315);
        return t;
    };
    Text1 = kutu("Text1", QStringLiteral("Öğrenci Numarası"), 5100);
    // Eight digits at most: the longest number a photo file is named by.
    Text1->setMaxLength(8);
    // The pattern also accepts an empty box. That matters because QLineEdit sends returnPressed
    // only for acceptable text, and NumaraGirildi has its own message for an empty number.
    Text1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Text1));
    txtAdi = kutu("txtAdi", QStringLiteral(" Adı"), 5580);
    txtSoyadi = kutu("txtSoyadi", QStringLiteral(" Soyadı"), 6060);
    txtAdi->setReadOnly(true);
    txtSoyadi->setReadOnly(true);
    // How the part to keep is chosen without the mouse.
    ipucu_ = new QLabel(kCerceveIpucu, this);
    ipucu_->setObjectName(QStringLiteral("lblIpucu"));
    ipucu_->setWordWrap(true);
    ipucu_->setStyleSheet(QStringLiteral("color: #000080;"));
    placeTwips(ipucu_, 6240, 6420, 3720, 660);

    Picture6 = new QFrame(this);
    Picture6->setObjectName(QStringLiteral("Picture6"));
    Picture6->setFrameShape(QFrame::Box);
    Picture6->setAutoFillBackground(true);
    // The panel lies exactly over the four buttons and the check box, so none of them can be
    // clicked while it is open.
    placeTwips(Picture6, 6240, 3600, 3720, 1380);
    // The order is fixed: the index of a text here is the number that eventFilter hands to
    // PanelTiklandi.
    const char* paneldekiler[] = {"Tarayıcı Seç", "Taramaya Başla", "İptal"};
    for (int i = 0; i < 3; ++i) {
        Label2[i] = new QLabel(QString::fromUtf8(paneldekiler[i]), Picture6);
        Label2[i]->setObjectName(QStringLiteral("Label2_%1").arg(i));
        Label2[i]->setAlignment(Qt::AlignCenter);
        // Rows are 24 pixels high and 29 apart, so they start at 8, 37 and 66.
        Label2[i]->setGeometry(10, 8 + i * 29, Picture6->width() - 20, 24);
        Label2[i]->setCursor(Qt::PointingHandCursor);
        Label2[i]->setStyleSheet(QStringLiteral("color: #800000;"));
        Label2[i]->setAttribute(Qt::WA_Hover);
        Label2[i]->installEventFilter(this);
    }
    Picture6->hide();

    connect(Command1, &QPushButton::clicked, this, &Frm_resimtara::ResimCagir);
    connect(Command2, &QPushButton::clicked, this, &Frm_resimtara::ResimAl);
    connect(Command3, &QPushButton::clicked, this, &Frm_resimtara::ResimTara);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
    connect(Slider1, &QSlider::valueChanged, this, [this] { SurguDegisti(1); });
    connect(Slider2, &QSlider::valueChanged, this, [this] { SurguDegisti(2); });
    // textEdited comes only from the user's typing, not from setText or clear in the code. Each
    // edit looks the number up again, and izi_ records the photo as it stood at that moment for
    // the later save. An empty box or an unknown number leaves izi_ blank.
    connect(Text1, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t.trimmed().isEmpty()) {
            txtAdi->clear();
            txtSoyadi->clear();
            izi_ = {};
            return;
        }
        const TaranacakOgrenci o = OgrenciBul(t);
        txtAdi->setText(o.adi);
        txtSoyadi->setText(o.soyadi);
        izi_ = o.bulundu ? students::FotografIziOku(o.no) : students::FotografIzi{};
    });
    connect(Text1, &QLineEdit::returnPressed, this, &Frm_resimtara::NumaraGirildi);
    setEscapeButton(Command4);

    // What is off when the screen opens.
    Picture2->setEnabled(false);
    Picture2->resize(Picture1->contentsRect().size());
    Picture2->move(Picture1->contentsRect().topLeft());
    Text1->setEnabled(false);
    Command2->setEnabled(false);
    surguleriSifirla(false);
    Command4->setFocus();
}

Frm_resimtara::~Frm_resimtara() = default;

// Puts both sliders back to 0 and enables or disables them. parlaklik_ and kontrast_ are not
// touched, so a caller that wants them at zero must set them itself, as ResimCagir does.
void Frm_resimtara::surguleriSifirla(bool etkin)
{
    // The screen's own resets do not run the slider steps.
    surguKuruluyor_ = true;
    Slider1->setValue(0);
    Slider2->setValue(0);
    surguKuruluyor_ = false;
    Slider1->setEnabled(etkin);
    Slider2->setEnabled(etkin);
}

void Frm_resimtara::resmiGoster()
{
    alan_->resimKoy(resim_.gosterilen());
    // The widget shrinks to the fitted picture, so its size serves as the limit for the selection
    // in the mouse and key steps.
    Picture2->resize(resim_.gosterilen().size());
    Picture2->move(Picture1->contentsRect().topLeft());
}

// Returns the screen to its state without a picture after a failed load or scan. The selection
// points and flags stay as they are; a disabled Picture2 gets no mouse or key input that could use
// them.
void Frm_resimtara::Duzelt()
{
    resim_.bosalt();
    alan_->resimKoy(QImage());
    Picture3->clear();
    Picture2->setEnabled(false);
    Picture2->resize(Picture1->contentsRect().size());
    Picture2->move(Picture1->contentsRect().topLeft());
    Text1->setEnabled(false);
    Command2->setEnabled(false);
    surguleriSifirla(false);
}

void Frm_resimtara::ResimCagir()
{
    sys::FileRequest istek;
    istek.title = QStringLiteral("Resim Çağır");
    istek.filters = sys::vbFilters(QStringLiteral("Resim Dosyaları (*.bmp,*.jpg)|*.bmp;*.jpg"));
    istek.owner = this;
    const QString yol = sys::prompter().openFile(istek).path;
    // Cancelling the file box leaves the present picture, selection and adjustments untouched.
    if (yol.isEmpty()) return;
    secim1_ = QPointF(0, 0);
    secim2_ = QPointF(1, 1);
    secimVar_ = false;
    resimYuklu_ = false;
    surguleriSifirla(Slider1->isEnabled());
    // Unlike a scan, a picture from a file starts with no adjustment and with a new selection.
    parlaklik_ = kontrast_ = 0;
    Resim_Oranla(yol);
    Picture3->clear();
    resimYuklu_ = true;
    // If the load failed, Duzelt has disabled Picture2, so this call does nothing and the focus
    // below is not moved either.
    tumResmiSec();
    // The picture takes the keys: the arrows draw the part to keep.
    if (Picture2->isEnabled()) Picture2->setFocus(Qt::OtherFocusReason);
}

bool Frm_resimtara::Resim_Oranla(const QString& yol)
{
    forms::Hourglass bekle;
    if (!resim_.dosyaYukle(yol)) {
        sys::msgBox(QStringLiteral("Dosya Formatı Geçersiz."), sys::vbOKOnly);
        Duzelt();
        return false;
    }
    Picture2->setEnabled(true);
    resmiGoster();
    Picture3->clear();
    Slider1->setEnabled(true);
    Slider2->setEnabled(true);
    return true;
}

// Only opens the panel; the scan itself starts when its second row is clicked.
void Frm_resimtara::ResimTara()
{
    Picture2->setEnabled(false);
    Text1->setEnabled(false);
    Picture6->show();
    Picture6->raise();
}

void Frm_resimtara::PanelTiklandi(int i)
{
    // Hidden before the choice is carried out, so it is gone while the scanner's windows are open.
    // The third row, "İptal", does nothing more than this.
    Picture6->hide();
    if (i == 0) TarayiciSec(scan::scanner(), this);
    else if (i == 1) Taramaya_Basla();
}

void Frm_resimtara::Taramaya_Basla()
{
    const scan::Acquired a = Tara(scan::scanner(), this);
    if (a.status != scan::Ok) {
        const QString metin = a.status == scan::StartFailed ? QStringLiteral("Başlangıç Hatası")
                              : a.status == scan::Cancelled ? QStringLiteral("Tarama İptal Edildi")
                                                            : QStringLiteral("Scanner Hatası");
        sys::msgBox(metin, sys::vbOKOnly | sys::vbCritical, kNerko, this);
        // A cancelled scan counts as a failure here too: the picture that was on the screen before
        // is emptied.
        Duzelt();
        Picture6->hide();
        Picture2->setEnabled(false);
        return;
    }
    forms::Hourglass bekle;
    if (!resim_.taramaYukle(a.image)) {
        sys::msgBox(QStringLiteral("Dosya Formatı Geçersiz."), sys::vbOKOnly);
        Duzelt();
        return;
    }
    Picture2->setEnabled(true);
    resmiGoster();
    Picture3->clear();
    // A scan keeps the selection and the adjustment values.
    surguleriSifirla(true);
    resimYuklu_ = true;
    // The condition keeps a frame already chosen, so the same part can be taken from several
    // scans.
    if (!secimVar_) tumResmiSec();
    Picture2->setFocus(Qt::OtherFocusReason);
}

void Frm_resimtara::tumResmiSec()
{
    // A picture comes framed whole: "Resim Al" takes it as it is, and the
    // keys (or the mouse) make the frame smaller and move it.
    if (!Picture2->isEnabled()) return;
    // resmiGoster has already sized Picture2 to the picture, so a fitted picture of 300 by 400
    // gives a frame from 0,0 to 300,400.
    const QSizeF s = Picture2->size();
    secim1_ = QPointF(0, 0);
    secim2_ = QPointF(s.width(), s.height());
    secimVar_ = true;
    alan_->cizgiKoy(QRectF(secim1_, secim2_));
    // Watched while taking, the frame is taken as its keys or drag end
    // (the number box opens); otherwise "Resim Al" takes it.
    if (Check1->isChecked()) Resim_Kes();
    Command2->setEnabled(!Check1->isChecked());
}

// Sets only the corner where the drag starts; the outline follows with the first move.
void Frm_resimtara::secimBasla(QPointF p)
{
    secim1_ = p;
    secimSuruyor_ = true;
}

void Frm_resimtara::secimSurdur(QPointF p)
{
    if (!secimSuruyor_) return;
    const QSize s = Picture2->size();
    // Qt keeps sending moves while the button is held, even outside the widget, so the end is held
    // to the picture: at a width of 300, x 350 becomes 300 and x -20 becomes 0.
    secim2_ = QPointF(std::clamp(p.x(), 0.0, double(s.width())), std::clamp(p.y(), 0.0, double(s.height())));
    secimVar_ = true;
    // Only the drawn rectangle is put in order. secim1_ stays where the drag began, so the mouse
    // may cross that point to any side.
    alan_->cizgiKoy(QRectF(secim1_, secim2_).normalized());
    if (Check1->isChecked()) Resim_Kes();
}

// Returns true when the key was used, and false to let the dialog have it. Enter ends the
// selection just as releasing the mouse does.
bool Frm_resimtara::secimTusu(int tus, Qt::KeyboardModifiers tuslar)
{
    if (!resimYuklu_ || !Picture2->isEnabled()) return false;
    const QSizeF s = Picture2->size();
    if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
        if (!secimVar_) return false;
        secimBitir();
        return true;
    }
    double dx = 0, dy = 0;
    switch (tus) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    default: return false;
    }
    // The first arrow draws the middle half of the picture; then the arrows
    // move the part, Shift with them moves its lower right corner (its size),
    // Ctrl takes single pixels instead of steps of five.
    if (!secimVar_) {
        // For a picture of 400 by 300 this gives 100,75 to 300,225. The same key press then goes
        // on to move or size it, so a first Right ends at 105,75 to 305,225.
        secim1_ = QPointF(s.width() / 4, s.height() / 4);
        secim2_ = QPointF(s.width() * 3 / 4, s.height() * 3 / 4);
        secimVar_ = true;
    }
    const double adim = (tuslar & Qt::ControlModifier) ? 1 : 5;
    dx *= adim;
    dy *= adim;
    // A mouse drag may have left the points in reverse order; from here on secim1_ is the upper
    // left corner and secim2_ the lower right.
    QRectF r = QRectF(secim1_, secim2_).normalized();
    if (tuslar & Qt::ShiftModifier) {
        // The upper left corner stays put, and the part keeps at least one pixel each way. At a
        // width of 400, a right edge of 398 stops at 400 instead of going to 403.
        r.setRight(std::clamp(r.right() + dx, r.left() + 1, s.width()));
        r.setBottom(std::clamp(r.bottom() + dy, r.top() + 1, s.height()));
    } else {
        // The step itself is cut short, so the size never changes: with the right edge at 397 of
        // 400, a step of 5 becomes 3. A frame around the whole picture has no room and stays still
        // until Shift makes it smaller.
        r.translate(std::clamp(dx, -r.left(), s.width() - r.right()), std::clamp(dy, -r.top(), s.height() - r.bottom()));
    }
    secim1_ = r.topLeft();
    secim2_ = r.bottomRight();
    alan_->cizgiKoy(r);
    if (Check1->isChecked()) Resim_Kes();
    return true;
}

// Ends a drag or a key selection. With Check1 on, each change has already been cut by Resim_Kes,
// so the number box opens at once; otherwise Command2 is enabled and ResimAl does the cutting.
void Frm_resimtara::secimBitir()
{
    secimSuruyor_ = false;
    if (Check1->isChecked()) {
        Text1->setEnabled(true);
        Text1->clear();
        Text1->setFocus();
        Command2->setEnabled(false);   // taken already: the number box goes on
    } else {
        Command2->setEnabled(true);
    }
}

// Cuts the selection with the current adjustments and refreshes the preview; an empty cut clears
// it. Picture3 holds just a scaled copy, while the save takes its picture from resim_.
void Frm_resimtara::Resim_Kes()
{
    const QImage& kesit = resim_.kes(secim1_, secim2_, parlaklik_, kontrast_);
    if (kesit.isNull()) {
        Picture3->clear();
        return;
    }
    // OnizlemeBoyutu alone decides the preview size, so scaled is told not to adjust it for
    // proportions.
    Picture3->setPixmap(
        QPixmap::fromImage(kesit.scaled(OnizlemeBoyutu(kesit.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

// Runs for the button and after each slider change. It empties the number box, so a number typed
// before must be typed again for the new cut; the names stay until the next edit.
void Frm_resimtara::ResimAl()
{
    Resim_Kes();
    Text1->setEnabled(true);
    Text1->clear();
    Text1->setFocus();
    Command2->setEnabled(false);
}

void Frm_resimtara::SurguDegisti(int surgu)
{
    // Ignores the screen's own resets and slider moves made before a picture has been loaded.
    if (surguKuruluyor_ || !resimYuklu_) return;
    if (surgu == 1) parlaklik_ = Slider1->value();
    else kontrast_ = Slider2->value();
    if (!resim_.ayarla(parlaklik_, kontrast_, surgu == 2)) return;
    // This hides the outline, but the selection points remain, so ResimAl cuts the same part again
    // with the new values.
    alan_->resimKoy(resim_.gosterilen());
    ResimAl();
}

// Runs on Enter in the number box. The checks go from empty number to unknown student to write
// right, and each one that fails returns before anything is saved.
void Frm_resimtara::NumaraGirildi()
{
    if (Text1->text().trimmed().isEmpty()) {
        sys::msgBox(QStringLiteral("Öğrenci Numarası Girmediniz"), sys::vbOKOnly);
        Text1->clear();
        Text1->setFocus();
        return;
    }
    const TaranacakOgrenci o = OgrenciBul(Text1->text());
    if (!o.bulundu) {
        sys::msgBox(QStringLiteral("Bu numarada bir kayıt bulunmamaktadır."), sys::vbOKOnly);
        Text1->clear();
        Text1->setFocus();
        return;
    }
    // Writing a photo file needs the write right of the screen's node.
    if (!core::YazmaYetkisiniSor(dugum_, this)) return;
    // A number typed without the box seeing it typed: the photo is taken
    // as found now.
    if (izi_.no != o.no) izi_ = students::FotografIziOku(o.no);
    QString hata;
    // After an error or a "Hayır" the box stays enabled with its number, so Enter can try again.
    switch (FotografKaydet(o.no, resim_.kirpilmis(), izi_, common::SoruKutusu(this), &hata)) {
    case students::FotografSonucu::Hata:
        sys::msgBox(hata, sys::vbOKOnly | sys::vbExclamation);
        return;
    case students::FotografSonucu::Birakildi:
        return;   // "Hayır": the other copy's photo stays; the number box stays open
    case students::FotografSonucu::Yapildi:
        break;
    }
    Text1->setText(SekizHane(o.no));
    // One take gives one save: the box opens again only through ResimAl or secimBitir.
    Text1->setEnabled(false);
    sys::msgBox(QStringLiteral("%1 numaralı öğrencinin fotoğrafı kaydedildi.").arg(o.no), sys::vbOKOnly | sys::vbInformation);
}

bool Frm_resimtara::eventFilter(QObject* o, QEvent* e)
{
    for (int i = 0; i < 3; ++i) {
        if (o != Label2[i]) continue;
        if (e->type() == QEvent::HoverEnter || e->type() == QEvent::Enter) {
            // All three rows are restyled on each entry, so one at most is highlighted; it stays
            // so after the mouse leaves, until another row is entered.
            for (int k = 0; k < 3; ++k)
                Label2[k]->setStyleSheet(k == i ? QStringLiteral("color: #ff0000; border: 1px solid black;")
                                                : QStringLiteral("color: #800000;"));
        } else if (e->type() == QEvent::MouseButtonRelease) {
            PanelTiklandi(i);
            // The click is used up here, whereas the hover events above still go on to the base
            // class.
            return true;
        }
    }
    return forms::Dialog::eventFilter(o, e);
}

}  // namespace photos
