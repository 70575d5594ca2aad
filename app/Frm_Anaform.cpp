/*
 * Builds the main window and runs its commands: category labels on the left, one tree of nodes per
 * category, shortcuts above them and status panels below. A node opened by mouse or Enter reaches
 * Treeview1_Click, which checks the read right, leaves the rights in the session and hands the
 * node's dispatch row to calistir. AgacModu tells whether the keyboard is in a tree or on the
 * labels; Label1_Click flips it, so kategoriyeGec and klavyeyiGeriAl set it first to be sure of
 * the outcome. User, year, archive letter and rights are kept in core::oturum(), which the screens
 * share. After construction baslat must succeed before the window is used, since it signs the user
 * in and has an institution chosen. Leaving goes through programiBitir, which closes the data
 * files first.
 */
#include "app/Frm_Anaform.h"
#include "platform/sys/SavedFiles.h"

#include "app/DispatchTable.h"
#include "app/Frm_Cikis.h"
#include "app/Frm_KurumListesi.h"
#include "app/Frm_Password.h"
#include "app/MenuTree.h"
#include "app/Rights.h"
#include "app/ScreenRegistry.h"
#include "app/Services.h"
#include "app/ShortcutLabel.h"
#include "core/Hata.h"
#include "core/LinuxConf.h"
#include "core/Oturum.h"
#include "platform/forms/OpeningKey.h"
#include "platform/forms/Placement.h"
#include "platform/forms/SessionEnd.h"
#include "platform/ini/LineFile.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/OutsidePrograms.h"
#include "platform/sys/ProcessRunner.h"
#include "platform/sys/ProgramEnder.h"
#include "platform/sys/Prompter.h"
#include "platform/text/Cp1254.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDrag>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace app {
namespace {

// The item data role that holds a node's key. Selection, dragging and dispatch all identify a node
// by this key; the caption is for display.
constexpr int kKeyRole = Qt::UserRole;
const QColor kAktifRenk(33, 79, 129);
const QString kIpucu = QStringLiteral(
    "Aşağıdaki menüden istediğiniz bir bölümü sağ mouse ile seçip buraya bırakabilirsiniz.");

// Joins the name to the program folder exactly as written, letter case included; dosyaVar is the
// lookup that is lenient about case.
QString yol(const QString& name)
{
    return core::oturum().ProgramKlasoru + u'/' + name;
}

// A file of the data root, found without regard to letter case.
bool dosyaVar(const QString& relative)
{
    // With no program folder the fallback below would test "/name" in the root of the file system,
    // so the answer is no before any lookup.
    if (core::oturum().ProgramKlasoru.isEmpty())
        return false;
    try {
        // DataRoot::file can throw; the handler then tries the exact spelling in the program
        // folder, so the caller gets a plain yes or no.
        return QFileInfo(sys::DataRoot::file(relative)).isFile();
    } catch (...) {
        return QFileInfo(yol(relative)).isFile();
    }
}

}  // namespace

// Builds the window but signs nobody in and leaves the clock timer stopped; baslat does both. Code
// that creates the window must call baslat before relying on a user, a year or filled status
// panels.
Frm_Anaform::Frm_Anaform(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Frm_Anaform"));
    setWindowTitle(QStringLiteral("NERKO KONAKLIK PROGRAMI"));
    // Without a close button the usual ways out are the exit button and Escape. A close request
    // can still come from the desktop, and closeEvent deals with it.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setWindowIcon(QIcon(QStringLiteral(":/konaklik/Konaklik.svg")));
    // The window every screen is centred over and takes its icon from.
    forms::setMainWindow(this);
    // The order matters: filling the trees needs the widgets that arayuzuKur makes, and it ends in
    // RenkBelirle, which touches the labels and the tree stack.
    arayuzuKur();
    menuleriKur();
    MenuAgaclariniOlustur();
    // The weekday, date and time panels follow the clock.
    Saat = new QTimer(this);
    Saat->setObjectName(QStringLiteral("Saat"));
    Saat->setInterval(1000);
    connect(Saat, &QTimer::timeout, this, &Frm_Anaform::tarihSaatiGoster);
}

Frm_Anaform::~Frm_Anaform()
{
    // Unregisters only itself. If another window has been registered meanwhile, that registration
    // stays.
    if (forms::mainWindow() == this)
        forms::setMainWindow(nullptr);
}

QString Frm_Anaform::surum()
{
    // Falls back to a fixed number when the application has not set its version, so the version
    // label, the window title and the updater's arguments are never blank.
    return QApplication::applicationVersion().isEmpty() ? QStringLiteral("3.7.2")
                                                        : QApplication::applicationVersion();
}

void Frm_Anaform::arayuzuKur()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("anaAlan"));
    auto* h = new QHBoxLayout(central);

    // Left: institution, categories, archive mode, backup and exit.
    auto* sol = new QWidget(central);
    sol->setObjectName(QStringLiteral("solPanel"));
    sol->setStyleSheet(QStringLiteral("#solPanel { background: #3c6ea5; } #solPanel QLabel { color: white; }"));
    sol->setFixedWidth(250);
    auto* sv = new QVBoxLayout(sol);
    auto* Image2 = new QToolButton(sol);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setText(QStringLiteral("Kurum Seçimi"));
    Image2->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    Image2->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(Image2, &QToolButton::clicked, this, &Frm_Anaform::Image2_Click);
    sv->addWidget(Image2);
    Lbl_Kurum = new QLabel(sol);
    Lbl_Kurum->setObjectName(QStringLiteral("Lbl_Kurum"));
    Lbl_Kurum->setWordWrap(true);
    QFont kf = Lbl_Kurum->font();
    kf.setBold(true);
    Lbl_Kurum->setFont(kf);
    sv->addWidget(Lbl_Kurum);
    sv->addSpacing(12);

    // One pixel square and never meant to be seen: it holds the keyboard focus while the user
    // browses the category labels, and eventFilter reads the arrow keys and Enter from it. The
    // labels themselves refuse the focus.
    Text2 = new QWidget(sol);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setFocusPolicy(Qt::StrongFocus);
    Text2->setFixedSize(1, 1);
    Text2->installEventFilter(this);
    for (int i = 0; i < kCategoryCount; ++i) {
        auto* row = new QHBoxLayout;
        // A flat button drawn as the label it was: the mouse goes on working
        // it as a label (see eventFilter), its access key opens its tree. It
        // never takes the focus: the keys browse the labels through Text2.
        auto* l = new QPushButton(categoryCaption(i), sol);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        l->setFlat(true);
        l->setFocusPolicy(Qt::NoFocus);
        l->setMouseTracking(true);
        l->setAttribute(Qt::WA_Hover, true);
        l->installEventFilter(this);
        l->setCursor(Qt::PointingHandCursor);
        l->setMinimumHeight(30);
        // Reached through the access key, because eventFilter swallows the mouse buttons before
        // the button sees them. The index is captured by value, as the loop variable is gone by
        // the time the key is pressed.
        connect(l, &QPushButton::clicked, this, [this, i] { kategoriyeGec(i); });
        QFont f = l->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 1);
        l->setFont(f);
        Label1[i] = l;
        row->addWidget(l);
        sv->addLayout(row);
    }
    // The marker shown beside the category whose tree has the keyboard. It belongs to no layout;
    // Label1_Click places it by hand each time, so a resize does not move it.
    Image7 = new QLabel(QStringLiteral("►"), sol);
    Image7->setObjectName(QStringLiteral("Image7"));
    Image7->hide();
    sv->addWidget(Text2);
    sv->addStretch();
    Arsivtur = new QLabel(QStringLiteral("NORMAL ARŞİV"), sol);
    Arsivtur->setObjectName(QStringLiteral("Arsivtur"));
    Arsivtur->setFont(kf);
    sv->addWidget(Arsivtur);
    auto* alt = new QHBoxLayout;
    auto* Img_Yedekle = new QToolButton(sol);
    Img_Yedekle->setObjectName(QStringLiteral("Img_Yedekle"));
    Img_Yedekle->setText(QStringLiteral("Yedekle"));
    Img_Yedekle->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    Img_Yedekle->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    connect(Img_Yedekle, &QToolButton::clicked, this, &Frm_Anaform::Img_Yedekle_Click);
    auto* Img_Exit = new QToolButton(sol);
    Img_Exit->setObjectName(QStringLiteral("Img_Exit"));
    Img_Exit->setText(QStringLiteral("Çıkış"));
    Img_Exit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    Img_Exit->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    connect(Img_Exit, &QToolButton::clicked, this, [this] { cikisSor(); });
    Label3 = new QLabel(QStringLiteral("Çıkış"), sol);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->hide();   // the exit button carries the caption
    alt->addWidget(Img_Yedekle);
    alt->addStretch();
    alt->addWidget(Img_Exit);
    sv->addLayout(alt);
    h->addWidget(sol);

    // Right: shortcuts, trees, version.
    auto* sag = new QVBoxLayout;
    auto* kisa = new QHBoxLayout;
    for (int i = 0; i < kShortcutCount; ++i) {
        auto* l = new ShortcutLabel(i, central);
        l->installEventFilter(this);   // the press time of a click that opens a screen
        Lbl_KisaYol[i] = l;
        connect(l, &ShortcutLabel::clicked, this, &Frm_Anaform::Lbl_KisaYol_Click);
        connect(l, &ShortcutLabel::dropped, this, &Frm_Anaform::KisaYolaBirak);
        connect(l, &ShortcutLabel::rightPressed, this, [this](int i, const QPoint& at) {
            // An empty tag and the "." that KisaYoluSil leaves both mean there is no shortcut
            // here, so there is nothing to delete and no popup appears.
            if (!Lbl_KisaYol[i]->tag.isEmpty() && Lbl_KisaYol[i]->tag != QLatin1String(".")) {
                popupLabel_ = i;
                QMenu popup_kisayol(this);
                QAction* mnu = popup_kisayol.addAction(QStringLiteral("Kısa Yolu Sil"));
                mnu->setObjectName(QStringLiteral("mnu_KisaYol"));
                if (popup_kisayol.exec(at) == mnu)
                    KisaYoluSil(popupLabel_);
            }
        });
        kisa->addWidget(l);
    }
    sag->addLayout(kisa);
    agaclar = new QStackedWidget(central);
    agaclar->setObjectName(QStringLiteral("agaclar"));
    for (int i = 0; i < kCategoryCount; ++i) {
        auto* t = new QTreeWidget(agaclar);
        t->setObjectName(QStringLiteral("Treeview1_%1").arg(i));
        t->setHeaderHidden(true);
        t->setItemsExpandable(false);   // a tree never collapses
        t->setRootIsDecorated(false);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setIndentation(24);
        // Two filters are needed: an item view receives its keys on the tree widget itself but its
        // mouse events on the viewport, and eventFilter handles the two separately.
        t->installEventFilter(this);
        t->viewport()->installEventFilter(this);
        QFont f = t->font();
        f.setPointSize(f.pointSize() + 1);
        t->setFont(f);
        Treeview1[i] = t;
        agaclar->addWidget(t);
    }
    sag->addWidget(agaclar, 1);
    Lbl_Versiyon = new QLabel(central);
    Lbl_Versiyon->setObjectName(QStringLiteral("Lbl_Versiyon"));
    Lbl_Versiyon->setAlignment(Qt::AlignRight);
    sag->addWidget(Lbl_Versiyon);
    h->addLayout(sag, 1);
    setCentralWidget(central);

    // Panels 0 to 2 are weekday, date and time, 3 the school name and 4 the school year. Only
    // panel 3 stretches. The object names count from one, so index 3 is StatusBar1_4.
    for (int i = 0; i < 5; ++i) {
        StatusBar1[i] = new QLabel(this);
        StatusBar1[i]->setObjectName(QStringLiteral("StatusBar1_%1").arg(i + 1));
        StatusBar1[i]->setMinimumWidth(i == 3 ? 260 : 90);
        statusBar()->addPermanentWidget(StatusBar1[i], i == 3 ? 1 : 0);
    }
    resize(980, 660);
}

void Frm_Anaform::menuleriKur()
{
    QMenuBar* mb = menuBar();
    QAction* nerko = mb->addAction(QStringLiteral("&NERKO"));
    nerko->setObjectName(QStringLiteral("mnu_nerko"));
    connect(nerko, &QAction::triggered, this, [this] {
        disProgram(int(sys::OutsideProgram::Nerko), {}, true);
    });

    ozelIslemler = mb->addMenu(QStringLiteral("&Özel İşlemler"));
    ozelIslemler->setObjectName(QStringLiteral("Mnu_Yedeleri_Geriye_Yukle_main"));
    // Adds one entry to the special commands menu. The slot type is left open so that both member
    // functions and lambdas fit. The window is the connection's context, so the slot cannot run
    // after the window is destroyed.
    auto add = [this](const QString& name, const QString& caption, auto slot) {
        QAction* a = ozelIslemler->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add(QStringLiteral("Mnu_Yedeleri_Geriye_Yukle"), QStringLiteral("&Yedekleri Geriye Yükle"),
        &Frm_Anaform::Mnu_Yedeleri_Geriye_Yukle_Click);
    add(QStringLiteral("Mnu_VerUpdate"), QStringLiteral("&Versiyon Güncelle (Internet'ten)"),
        [this] { guncelle(false); });
    add(QStringLiteral("mnu_VersiyonUpdate_cd"), QStringLiteral("Versiyon Güncelle (&CD'den)"),
        [this] { guncelle(true); });
    Mnu_Kullanici_degistir = add(QStringLiteral("Mnu_Kullanici_degistir"), QStringLiteral("&Kullanıcı Değiştir"),
                                 &Frm_Anaform::Mnu_Kullanici_degistir_Click);
    add(QStringLiteral("mnu_BilgileriNerkoyaGonder"), QStringLiteral("&Bilgilerimi NERKO'ya Gönder"), [this] {
        if (!s2YazmaVarmi())
            return;
        const int c = sys::prompter().message(
            {QStringLiteral("Program bilgilerinizi NERKO'ya Göndermek istiyor musunuz?\r\n"
                            "(Bu programı kullanabilmek için bilgisayarın internete bağlı olması gerekir.)"),
             QStringLiteral("NERKO"), sys::vbYesNo | sys::vbQuestion, this});
        if (c != sys::vbYes)
            return;
        // The year database and then the data files are closed before the sending window opens, so
        // that window does not start while this program holds them open. Keep the hooks ahead of
        // the open call.
        core::KomutCalistir(QStringLiteral("Nerkoya bilgi gönder"), [this] {
            run(hooks().yilVeritabaniniKapat);
            run(hooks().veriDosyalariniKapat);
            ScreenRegistry::instance().open({this, QStringLiteral("Frm_NerkoyaBilgiGonder"), QString(),
                                             QStringLiteral("Bilgilerimi NERKO'ya Gönder"), QString()});
        });
    });
    add(QStringLiteral("Mnu_Explorer"), QStringLiteral("Windows &Gezgini"), [this] {
        if (s2YazmaVarmi())
            sys::openShownFile(core::oturum().ProgramKlasoru, this);
    });
    add(QStringLiteral("mnu_MSWord"), QStringLiteral("MS &WORD"),
        [this] { disProgram(int(sys::OutsideProgram::Word), {}, false); });
    add(QStringLiteral("mnu_Excel"), QStringLiteral("&EXCEL"),
        [this] { disProgram(int(sys::OutsideProgram::Excel), {}, false); });
    add(QStringLiteral("mnu_EMail"), QStringLiteral("E-M&AIL"), [this] {
        ScreenRegistry::instance().open({this, QStringLiteral("Frm_Email"), QString(), QStringLiteral("E-Mail"), QString()});
    });
    add(QStringLiteral("mnu_MSDOS"), QStringLiteral("&MS-DOS Komut İstemi"), [this] {
        if (s2YazmaVarmi())
            disProgram(int(sys::OutsideProgram::Terminal), {}, false);
    });
    add(QStringLiteral("Menu_Yazici_Ekle"), QStringLiteral("Yazıcı &Ekle"), [this] {
        if (s2YazmaVarmi())
            disProgram(int(sys::OutsideProgram::AddPrinter), {}, false);
    });
    add(QStringLiteral("Mnu_BrowseNetwork"), QStringLiteral("Ağ &İzleyicisi"), [this] {
        if (s2YazmaVarmi())
            sys::prompter().message({QStringLiteral(" Bilgisayarinizda Kurulu Ağ İzleyici Bulunamadı. "),
                                     windowTitle(), sys::vbExclamation, this});
    });

    auto* arsiv = mb->addMenu(QStringLiteral("&Arşiv Seçimi"));
    arsiv->setObjectName(QStringLiteral("Arsiv_secimi"));
    Normal_Arsiv = arsiv->addAction(QStringLiteral("Normal Arşiv"));
    Normal_Arsiv->setObjectName(QStringLiteral("Normal_Arsiv"));
    A_Arsivi = arsiv->addAction(QStringLiteral("Ayrılma Arşivi"));
    A_Arsivi->setObjectName(QStringLiteral("A_Arsivi"));
    // The two entries are checkable but in no exclusive group. Qt flips the clicked one by itself,
    // so Normal_Arsiv_Click and A_Arsivi_Click set both marks explicitly; otherwise clicking the
    // current archive would leave neither checked.
    Normal_Arsiv->setCheckable(true);
    A_Arsivi->setCheckable(true);
    connect(Normal_Arsiv, &QAction::triggered, this, &Frm_Anaform::Normal_Arsiv_Click);
    connect(A_Arsivi, &QAction::triggered, this, &Frm_Anaform::A_Arsivi_Click);

    Yil_sec = mb->addMenu(QStringLiteral("&Yıl Seçimi"));
    Yil_sec->setObjectName(QStringLiteral("Yil_sec"));

    // Every menu of the bar and every entry below opens by its key.
    auto* ph = mb->addMenu(QStringLiteral("Program &Hakkında"));
    ph->setObjectName(QStringLiteral("P_H"));
    ph->addAction(QStringLiteral("&Versiyon Yenileme"), this,
                  [this] { belgeAc(QStringLiteral("Konaklik_Yenileme.RTF")); })->setObjectName(QStringLiteral("Ver_Yeni"));
    ph->addAction(QStringLiteral("&Program Kullanımı"), this,
                  [this] { belgeAc(QStringLiteral("Konaklik_Kurulus.RTF")); })->setObjectName(QStringLiteral("Prog_Kul"));
    ph->addAction(QStringLiteral("&Bu Versiyondaki Değişiklikler"), this, [this] {
        belgeAc(QStringLiteral("VERSIYON.RTF"));
    })->setObjectName(QStringLiteral("mnuVersiyonDegisiklikleri"));
    QAction* liste = mb->addAction(QStringLiteral("&Menü Listesi"));
    liste->setObjectName(QStringLiteral("mnuListesi"));
    connect(liste, &QAction::triggered, this, [this] { belgeAc(QStringLiteral("USEMAP.RDF")); });
}

void Frm_Anaform::MenuAgaclariniOlustur()
{
    const QIcon leaf = style()->standardIcon(QStyle::SP_FileIcon);
    // Clearing first makes the method repeatable: a second call rebuilds the trees instead of
    // adding every node twice.
    for (QTreeWidget* t : Treeview1)
        t->clear();
    QHash<QString, QTreeWidgetItem*> byKey;
    for (const MenuNode& n : menuNodes()) {
        // The parent is looked up among the nodes already added, so menuNodes() must list a parent
        // before its children. A node whose parent is not yet known ends up at the top level of
        // its tree.
        QTreeWidgetItem* parent = n.parentText().isEmpty() ? nullptr : byKey.value(n.parentText());
        // A child goes under its parent item, whatever its own tree number says; n.tree decides
        // only for nodes without a parent.
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(Treeview1[n.tree]);
        item->setText(0, n.captionText());
        item->setData(0, kKeyRole, n.keyText());
        // The icon name serves just as a yes or no here: any non-empty name gives the same
        // standard file icon.
        if (!n.iconName().isEmpty())
            item->setIcon(0, leaf);
        if (n.isGroup()) {
            QFont f = item->font(0);
            f.setBold(true);
            item->setFont(0, f);
        }
        byKey.insert(n.keyText(), item);
    }
    // ExpandTreeView: every node open, the first node selected.
    for (QTreeWidget* t : Treeview1) {
        // The trees are set so that the user cannot expand items, so a node left closed here would
        // hide its children for good.
        t->expandAll();
        if (t->topLevelItemCount() > 0) {
            t->setCurrentItem(t->topLevelItem(0));
            t->scrollToItem(t->topLevelItem(0));
        }
    }
    RenkBelirle(0);
}

// Brings the program from a bare window to a signed-in one. It returns false when the sign-in
// cannot open, is given up, or no institution is chosen; the caller must then not go on.
// Everything after the sign-in depends on the user, institution and year it put into the session.
bool Frm_Anaform::baslat()
{
    core::Oturum& o = core::oturum();
    o.ArsivTuru = QStringLiteral("N");
    // A fresh data root gets its settings file as a commented template.
    core::LinuxConfSablonunuYaz(o.ProgramKlasoru);
    IlkGiris = false;
    // No category counts as hovered yet, so the first mouse move over any label takes effect.
    FareKategorisi = -1;
    // Called once by hand, because the timer first fires a full second after it starts and the
    // panels would stay blank until then.
    tarihSaatiGoster();
    Saat->start();
    AktifKategori = 0;
    RenkBelirle(0);
    // The sign-in's load prepares the settings database; without it no
    // window opens at all.
    Frm_Password giris(this);
    if (!giris.acilabilir())
        return false;
    show();
    // At the start, giving up the sign-in and leaving the program come to the same thing. The two
    // results differ only for a change of user, which can return to the user before.
    if (girisYap(giris) != GirisSonucu::Girildi)
        return false;
    Menude_Yillar_Olustur();
    Normal_Arsiv->setChecked(true);
    A_Arsivi->setChecked(false);
    Arsivtur->setText(QStringLiteral("NORMAL ARŞİV"));
    durumCubugunuYenile();
    Lbl_Versiyon->setText(QStringLiteral("Ver : ") + surum());
    o.adTablolariniDoldur();
    Lbl_Kurum->setText(o.KurumAdi);
    // girisYap raised this flag when the password was accepted. ilkEtkinlesme loads the shortcuts,
    // which are kept per user, so it has to wait until the user is known.
    if (IlkGiris)
        ilkEtkinlesme();
    return true;
}

// Runs the sign-in and then the institution list, for the program start and for a change of user
// alike. Girildi means both were accepted. By the time the list is left the session may already
// hold the new user, so a caller that wants to go back must restore it itself.
Frm_Anaform::GirisSonucu Frm_Anaform::girisYap(Frm_Password& giris)
{
    const int sonuc = giris.exec();
    // Tested apart from the general refusal below, which would otherwise turn a wish to leave the
    // program into a mere change of mind.
    if (sonuc == Frm_Password::kProgramdanCikildi)
        return GirisSonucu::Cikildi;
    if (sonuc != QDialog::Accepted)
        return GirisSonucu::Vazgecildi;
    // Set before the institution list is answered, so it can be true even when this method reports
    // Vazgecildi. The change of user therefore saves and restores it.
    IlkGiris = true;
    core::KomutCalistir(QStringLiteral("Frm_Password:Giris"), [] {
        run(hooks().fotografKlasorleriniHazirla);
        run(hooks().resmiBasliklariOku);
    });
    // At the start the list is the first window: leaving it leaves the
    // program (after its own exit question). For a change of user leaving
    // it gives the change up.
    const bool degisim = giris.acilis() == Frm_Password::Acilis::KullaniciDegistir;
    Frm_KurumListesi kurum(this, degisim ? Frm_KurumListesi::Acilis::AnaPencere : Frm_KurumListesi::Acilis::ProgramBasi);
    if (kurum.exec() != QDialog::Accepted)
        return degisim ? GirisSonucu::Vazgecildi : GirisSonucu::Cikildi;
    return GirisSonucu::Girildi;
}

void Frm_Anaform::ilkEtkinlesme()
{
    KisaYollariYukle();
    // Label1_Click inverts the flag before it acts, so true here ends as false: label browsing,
    // focus on Text2, category 0 shown.
    AgacModu = true;
    Label1_Click(0);   // leaves the window browsing the labels on category 0
    IlkGiris = false;
}

void Frm_Anaform::changeEvent(QEvent* event)
{
    // The event comes both when the window gains and when it loses the activation; the second test
    // keeps the gain. Coming back from a screen that changed the institution's name thus shows the
    // new one.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Lbl_Kurum->setText(core::oturum().KurumAdi);
    QMainWindow::changeEvent(event);
}

// --- Categories and trees

void Frm_Anaform::RenkBelirle(int category)
{
    // An index outside the categories is ignored, which protects the arrays below.
    if (category < 0 || category >= kCategoryCount)
        return;
    for (int i = 0; i < kCategoryCount; ++i) {
        const bool current = i == category;
        Label1[i]->setStyleSheet(
            current ? QStringLiteral("background: #e8eef6; color: rgb(33,79,129); padding-left: 6px; border: none; text-align: left;")
                    : QStringLiteral("background: transparent; color: white; padding-left: 6px; border: none; text-align: left;"));
    }
    agaclar->setCurrentIndex(category);
    QTreeWidget* t = Treeview1[category];
    if (t->topLevelItemCount() > 0) {
        // Showing a category this way puts the selection back on its first node. Code that must
        // keep a chosen node therefore has to avoid this method after selecting it.
        t->setCurrentItem(t->topLevelItem(0));
        t->scrollToItem(t->topLevelItem(0));
    }
}

void Frm_Anaform::Label1_Click(int index)
{
    // The flag flips first and the branch follows its new value. From label browsing,
    // Label1_Click(2) shows the marker at label 2 and focuses tree 2; a second Label1_Click(2)
    // hides the marker and returns to the labels. To force one result, set the flag to the
    // opposite before calling.
    AgacModu = !AgacModu;
    if (AgacModu) {
        QWidget* l = Label1[index];
        Image7->adjustSize();
        // Puts the marker left of the label and centres it vertically. A label 30 high with a
        // marker 16 high gives an offset of 7. The maximum stops the marker from sliding out of
        // the panel when the margin is narrower than the marker.
        Image7->move(std::max(0, l->x() - Image7->width()), l->y() + (l->height() - Image7->height()) / 2);
        Image7->raise();
        Image7->show();
        agaclar->setCurrentIndex(index);
        Treeview1[index]->setFocus();
    } else {
        Image7->hide();
        Text2->setFocus();
        RenkBelirle(index);
    }
    AktifKategori = index;
}

void Frm_Anaform::kategoriyeGec(int category)
{
    if (category < 0 || category >= kCategoryCount)
        return;
    FareKategorisi = -1;
    // Cleared so that the flip in Label1_Click lands in the tree, even if the keyboard was already
    // in one. RenkBelirle runs before that, so the tree is entered at its first node.
    AgacModu = false;
    RenkBelirle(category);
    Label1_Click(category);
}

bool Frm_Anaform::eventFilter(QObject* watched, QEvent* event)
{
    // Noted before any branch can return, for every widget this filter watches. The time is later
    // given to guardOpeningClick, so that the screen being opened can be told which click opened
    // it.
    if (event->type() == QEvent::MouseButtonPress)
        sonBasma_ = static_cast<QMouseEvent*>(event)->timestamp();
    // Category labels: hover shows, click enters or leaves.
    for (int i = 0; i < kCategoryCount; ++i) {
        if (!Label1[i] || watched != Label1[i])
            continue;
        // The mouse works the category as the label it was: a click enters
        // or leaves it. The button never sees the mouse's buttons, so that
        // only its access key presses it.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            Label1_Click(i);
            return true;
        }
        if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
            // While a tree has the keyboard, passing over other labels must not switch it away.
            // The comparison with the last hovered label ignores moves inside the same label; each
            // one would otherwise reset the selection and the focus.
            if (!AgacModu && i != FareKategorisi) {
                Text2->setFocus();
                RenkBelirle(i);
                AktifKategori = i;
                FareKategorisi = i;
            }
        }
        return QMainWindow::eventFilter(watched, event);
    }
    // Filters are installed while arayuzuKur is still building, so an event can arrive before the
    // tree stack exists. Nothing below may run until it does.
    if (!agaclar)
        return QMainWindow::eventFilter(watched, event);
    if (watched == Text2 && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        switch (k->key()) {
        case Qt::Key_Down:
            if (!AgacModu)
                AktifKategori = (AktifKategori + 1) % kCategoryCount;
            RenkBelirle(AktifKategori);
            return true;
        case Qt::Key_Up:
            if (!AgacModu)
                AktifKategori = AktifKategori == 0 ? kCategoryCount - 1 : AktifKategori - 1;
            RenkBelirle(AktifKategori);
            return true;
        case Qt::Key_Tab:
            if (k->modifiers() & ~Qt::KeypadModifier)
                break;  // Shift+Tab goes back as usual
            [[fallthrough]];
        case Qt::Key_Right:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Into the tree of the category shown, whatever mode a screen or
            // a button left behind: a key from the labels never leaves the
            // tree unreachable (Tab too, instead of going to the buttons).
            if (Treeview1[AktifKategori]->topLevelItemCount() > 0) {
                AgacModu = false;
                Label1_Click(AktifKategori);
            }
            return true;
        default:
            break;
        }
    }
    for (int i = 0; i < kCategoryCount; ++i) {
        QTreeWidget* t = Treeview1[i];
        if (!t)
            break;
        if (watched == t && event->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(event);
            if (k->key() == Qt::Key_Escape || k->key() == Qt::Key_Left) {
                // Set to true so that the flip ends in label browsing. Because the key is
                // swallowed, Escape in a tree leaves the tree and does not reach keyPressEvent,
                // where it would ask the exit question.
                AgacModu = true;
                Label1_Click(i);
                return true;
            }
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // The screen the node opens never sees the Enter that opened it.
                const forms::OpeningKeyGuard opening(k, this);
                Treeview1_Click(i);
                return true;
            }
        }
        if (watched == t->viewport()) {
            if (event->type() == QEvent::MouseButtonPress) {
                auto* m = static_cast<QMouseEvent*>(event);
                if (m->button() == Qt::RightButton) {
                    // Drag a node onto a shortcut label.
                    QTreeWidgetItem* item = t->itemAt(m->position().toPoint());
                    // A right press on empty space finds no item and starts no drag, yet it is
                    // still swallowed, so a right press never changes the tree's selection.
                    if (item) {
                        auto* drag = new QDrag(t);
                        auto* mime = new QMimeData;
                        // The drag carries the node's key and not its caption; KisaYolaBirak looks
                        // the caption up again from the key. The drag object takes ownership of
                        // the mime data.
                        mime->setData(ShortcutLabel::mimeType(), item->data(0, kKeyRole).toString().toUtf8());
                        drag->setMimeData(mime);
                        drag->exec(Qt::CopyAction);
                    }
                    return true;
                }
            }
            if (event->type() == QEvent::MouseButtonRelease
                && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                // Queued, because the tree must first finish handling the release and a modal
                // screen opened here would hold it up in the middle. The press time is copied into
                // the call, since a later press could overwrite the member before the call runs.
                QMetaObject::invokeMethod(
                    this,
                    [this, i, basma = sonBasma_] {
                        forms::guardOpeningClick(this, basma);
                        Treeview1_Click(i);
                    },
                    Qt::QueuedConnection);
                return false;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Makes the node with this key current in its tree, or returns false when the key is unknown. It
// neither shows that tree nor moves the focus; callers do that through Label1_Click.
bool Frm_Anaform::selectNode(const QString& key)
{
    const MenuNode* n = findMenuNode(key);
    if (!n)
        return false;
    QTreeWidget* t = Treeview1[n->tree];
    for (QTreeWidgetItemIterator it(t); *it; ++it) {
        if ((*it)->data(0, kKeyRole).toString() == key) {
            t->setCurrentItem(*it);
            return true;
        }
    }
    return false;
}

// --- The menu dispatch

void Frm_Anaform::Treeview1_Click(int index)
{
    // Works on the tree's current node, not on a mouse position, so the keyboard and the mouse can
    // share this path. An empty tree has no current node and nothing happens.
    QTreeWidgetItem* item = Treeview1[index]->currentItem();
    if (!item)
        return;
    core::Oturum& o = core::oturum();
    const QString key = item->data(0, kKeyRole).toString().trimmed();
    // Recorded before the rights are checked, so it names the last node tried, even one that was
    // refused or is a group.
    o.AktifMenuKodu = key;
    // Becomes true only once calistir has returned. Groups, refused nodes and keys without a row
    // skip the re-reading below.
    bool yenile = false;
    core::KomutCalistir(QStringLiteral("Treeview1_Click"), [&] {
        const ReadCheck c = checkRead(o.OkumaYetkileri, o.YazmaYetkileri, key);
        switch (c.decision) {
        case ReadDecision::NoScreen:
            return;
        case ReadDecision::Refused:
            // The read right is withdrawn but the write right is still set from the check, so the
            // session describes the refused node and not the one opened before it.
            o.OkumaYetkisi = false;
            o.YazmaYetkisi = c.write;
            sys::prompter().message({noReadRightText(), windowTitle(), sys::vbInformation, this});
            return;
        case ReadDecision::Allowed:
            o.OkumaYetkisi = c.read;
            o.YazmaYetkisi = c.write;
            break;
        // These keys leave both rights in the session as the last checked node set them; the
        // dispatch does not grant or withdraw anything for them.
        case ReadDecision::OpenToEveryone:
            break;
        }
        const DispatchRow* row = findDispatchRow(key);
        if (!row)
            return;
        calistir(*row, item->text(0));
        yenile = true;
    });
    if (yenile) {
        QApplication::restoreOverrideCursor();
        // A screen may have changed the constants, the list of years or the school name, so all of
        // them are read again. Constants come first, since the year menu and the status bar show
        // what the session holds.
        core::KomutCalistir(QStringLiteral("Treeview1_Click:SabitBilgileriOku"), [] { run(hooks().sabitBilgileriOku); });
        Menude_Yillar_Olustur();
        durumCubugunuYenile();
    }
    // Runs after a refusal or a group node too, so the keyboard returns to the node in each case.
    klavyeyiGeriAl(key);
}

void Frm_Anaform::klavyeyiGeriAl(const QString& key)
{
    // A hidden window must not be raised or activated, since raising it would serve no one and
    // could disturb the focus elsewhere.
    if (!isVisible())
        return;
    // When a screen closes (and so much more after a last question of its
    // own), the window manager may give the activation to no window at all:
    // the keys would then go nowhere until a click. The main window takes
    // it back itself, with the node that opened the screen current.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    const MenuNode* n = key.isEmpty() ? nullptr : findMenuNode(key);
    if (n && selectNode(n->keyText())) {
        // Into the node's tree, the category marker beside it, as Enter on
        // its label does.
        AgacModu = false;
        // With the flag cleared this enters the tree branch, which does not call RenkBelirle. That
        // is why the node selected just above stays current instead of giving way to the first
        // one.
        Label1_Click(n->tree);
    } else {
        // Backup and restore pass an empty key and end here, on the category labels. When they
        // were started from a tree node, Treeview1_Click calls again with its key and the focus
        // goes on to that node.
        Text2->setFocus();
    }
}

// Carries out one dispatch row. The rights are already checked and stored by Treeview1_Click, so
// nothing is refused for want of the read right here; a new caller would have to make that check
// itself.
void Frm_Anaform::calistir(const DispatchRow& row, const QString& caption)
{
    const core::Oturum& o = core::oturum();
    switch (row.kind) {
    case DispatchKind::Screen:
        // The request carries the window's name, the node key, the caption shown in the tree and
        // the kisiTipi value. Menu commands that open a screen directly send an empty key.
        ScreenRegistry::instance().open({this, row.screenName(), row.keyText(), caption, row.kisiTipiText()});
        break;
    case DispatchKind::Backup:
        Img_Yedekle_Click();
        break;
    case DispatchKind::Restore:
        Mnu_Yedeleri_Geriye_Yukle_Click();
        break;
    case DispatchKind::AttendanceTransfer:
        devamsizlikAktarimi();
        break;
    case DispatchKind::InternetImporter: {
        // Whether the program exists is settled by OutsidePrograms and passed on as a flag;
        // baslatmaKontrolu itself looks only for the data files that follow it in the list.
        const bool var = sys::OutsidePrograms().available(sys::OutsideProgram::Uzakyukle);
        if (baslatmaKontrolu(o.ProgramKlasoru,
                             {QStringLiteral("Uzakyukle.Exe"), QStringLiteral("VZMOGRENCI.MDX"),
                              QStringLiteral("VZMSTARTUP.MDX")}, var))
            disProgram(int(sys::OutsideProgram::Uzakyukle), {}, true);
        break;
    }
    case DispatchKind::Kayitgecir: {
        // The second program makes its own databases under Sadeli/ when it
        // starts: a fresh data root without them is no reason to refuse it.
        const sys::OutsidePrograms programlar;
        if (!programlar.available(sys::OutsideProgram::Kayitgecir)) {
            sys::prompter().message(
                {QStringLiteral("Kayitgecir programı bulunamadı.\r\n\r\nProgram, Konaklik programının yanındaki "
                                "\"Kayitgecir\" dosyası olarak ya da veri klasöründeki %1 dosyasının [%2] bölümünde "
                                "\"program\" ile belirtilen yerde aranır.")
                     .arg(programlar.configFile(), sys::OutsidePrograms::key(sys::OutsideProgram::Kayitgecir)),
                 QStringLiteral("Açıklama"), sys::vbExclamation, this});
            break;
        }
        disProgram(int(sys::OutsideProgram::Kayitgecir), {}, true);
        break;
    }
    // The viewer gets the first two parts of the version: 3.7.2 is sent as 3.7. The rights go as T
    // or F, and the strings between @ signs are passed literally, not filled in here.
    case DispatchKind::VodLogViewer: {
        // Each value is one argument, so a name with blanks stays whole.
        const QStringList args{QStringLiteral("8"), QStringLiteral("1"), o.OgretimYili.trimmed(),
                               o.ArsivTuru.trimmed(), o.KullaniciAdi.trimmed(),
                               o.YazmaYetkisi ? QStringLiteral("T") : QStringLiteral("F"),
                               o.OkumaYetkisi ? QStringLiteral("T") : QStringLiteral("F"),
                               surum().section(u'.', 0, 1), QStringLiteral("@OGR_NO@"),
                               QStringLiteral("@OGR_ADI@"), QStringLiteral("@OGR_SOYADI@"),
                               QStringLiteral("®APP_PATH®")};
        const QString viewer = yol(QStringLiteral("TELNOTUkon.EXE"));
        if (QFileInfo(viewer).isExecutable() && !sys::processRunner().isWaiting())
            sys::processRunner().runAndWait(viewer, args, o.ProgramKlasoru);
        break;
    }
    }
}

// Checks that a program and its data files are present and tells the user when they are not. The
// folder must be the program folder or lie below it, and the list needs at least three names,
// because the message shows the first three.
bool Frm_Anaform::baslatmaKontrolu(const QString& folder, const QStringList& files, bool programVar)
{
    const QString kok = core::oturum().ProgramKlasoru;
    // Drops the root and the slash after it: root "/veri" and folder "/veri/Alt" give "Alt". For
    // the root itself the start lies past the end and the result is empty, which is how the lines
    // below recognise it.
    const QString rel = folder.mid(kok.size() + 1);
    bool tamam = programVar;
    // Starts at 1 because entry 0 is the program, already answered by programVar. One missing file
    // is enough to make the result false, and it stays false.
    for (int i = 1; i < files.size(); ++i)
        tamam = tamam && dosyaVar(rel.isEmpty() ? files[i] : rel + u'/' + files[i]);
    if (tamam)
        return true;
    const QString crlf = QStringLiteral("\r\n");
    const QString shown = rel.isEmpty() ? folder : kok + QStringLiteral("/SADELI/");
    sys::prompter().message(
        {QStringLiteral("İnternetten Öğrenci Bilgilerinin Alınabilmesi İçin;") + crlf + crlf + shown + crlf + crlf
             + QStringLiteral("Dizini İçinde,") + crlf + crlf + files[0] + crlf + files[1] + crlf + files[2] + crlf
             + crlf + QStringLiteral("Dosyalarının Bulunması Gerekmektedir!") + crlf + crlf
             + QStringLiteral("Program Başlatılamadı."),
         QStringLiteral("Açıklama"), sys::vbCritical, this});
    return false;
}

void Frm_Anaform::devamsizlikAktarimi()
{
    const core::Oturum& o = core::oturum();
    // The outside transfer program reads the current school year from this file.
    if (!ini::writeLines(yol(QStringLiteral("EgitimYili.INI")), {o.OgretimYili}))
        throw std::runtime_error("EgitimYili.INI yazılamadı.");
    const sys::OutsideCommand c = sys::OutsidePrograms().command(sys::OutsideProgram::Devamsizlik);
    // Checked here to give this command its own message; disProgram would test the same thing and
    // show its general one.
    if (!c.available()) {
        sys::prompter().message({o.ProgramKlasoru + QStringLiteral("/Devamsizlik.exe dosyası bulunamadı."),
                                 QStringLiteral("Dikkat"), sys::vbCritical, this});
        return;
    }
    disProgram(int(sys::OutsideProgram::Devamsizlik), {}, true);
}

// The common way to start an outside program: reports a missing one, refuses a second while one is
// being waited for, and runs it in the program folder. The number is a sys::OutsideProgram value,
// and the given arguments follow the ones the command already has.
void Frm_Anaform::disProgram(int which, const QStringList& args, bool wait)
{
    const auto program = static_cast<sys::OutsideProgram>(which);
    const sys::OutsideCommand c = sys::OutsidePrograms().command(program);
    if (!c.available()) {
        // A command that cannot start its program says so, and where the
        // program is looked for, instead of doing nothing.
        const sys::OutsidePrograms programlar;
        const QString key = sys::OutsidePrograms::key(program);
        QString metin = QStringLiteral("%1 programı bulunamadı.").arg(key);
        // The place where the program is looked for is added just for programs whose missing rule
        // is Nothing; for the others the message stays at its first sentence.
        if (sys::OutsidePrograms::whenMissing(program) == sys::WhenMissing::Nothing)
            metin += QStringLiteral("\r\n\r\n%1, veri klasöründeki %2 dosyasının [%3] bölümünde \"program\" ile "
                                    "belirtilen yerde aranır.")
                         .arg(sys::OutsidePrograms::description(program),
                              QDir::toNativeSeparators(programlar.configFile()), key);
        sys::prompter().message({metin, windowTitle(), sys::vbExclamation, this});
        return;
    }
    // A second click while an outside program runs does not start another.
    if (sys::processRunner().isWaiting())
        return;
    // With wait set, isWaiting is meant to hold for the whole run, and the test above turns
    // further starts away. A detached program is started and left to itself, so several of those
    // can run side by side.
    if (wait)
        sys::processRunner().runAndWait(c.program, c.arguments + args, core::oturum().ProgramKlasoru);
    else
        sys::processRunner().startDetached(c.program, c.arguments + args, core::oturum().ProgramKlasoru);
}

void Frm_Anaform::belgeAc(const QString& name)
{
    // The document of the data root, else the one shipped with the program.
    const QString path = sys::programFile(name);
    // Checked before opening, so that a missing document produces a message naming the folders
    // searched.
    if (!QFileInfo(path).isFile()) {
        sys::prompter().message({belgeYokMetni(name), windowTitle(), sys::vbExclamation, this});
        return;
    }
    // The usage map is a page document of our own report engine.
    if (name == QLatin1String("USEMAP.RDF")) {
        rpt::showDocument(path, this);
        return;
    }
    sys::openShownFile(path, this);
}

QString Frm_Anaform::belgeYokMetni(const QString& name)
{
    // The data root is named for each document and the shared folders for all but the usage map,
    // which the program itself produces into the data root and which is not shipped.
    QStringList yerler{QDir::toNativeSeparators(sys::DataRoot::path())};
    if (name != QLatin1String("USEMAP.RDF"))
        for (const QString& f : sys::DataRoot::shareFolders())
            yerler << QDir::toNativeSeparators(f);
    QString metin = QStringLiteral("%1 belgesi bulunamadı.").arg(name);
    if (name == QLatin1String("USEMAP.RDF"))
        metin += QStringLiteral("\r\n\r\nMenü listesi, kullanıcı tanımlama ekranının \"Menü Listesi\" düğmesiyle "
                                "bir kez alındıktan sonra burada gösterilir.");
    // The wording follows the number of folders: one gives the singular word, two or more the
    // plural, and the folders are listed one per line.
    return metin + QStringLiteral("\r\n\r\nBelge şu %1 aranır:\r\n%2")
                       .arg(yerler.size() > 1 ? QStringLiteral("klasörlerde") : QStringLiteral("klasörde"),
                            yerler.join(QStringLiteral("\r\n")));
}

// Asks, starts the updater and ends this program. The checks come in this order: write right, the
// user's yes, the updater being present. Any of them failing leaves the program running.
void Frm_Anaform::guncelle(bool cd)
{
    if (!s2YazmaVarmi())
        return;
    const QString soru = cd ? QStringLiteral("Programınızı GÜNCELLEMEK istiyor musunuz?\r\n"
                                             "(Bu programı kullanabilmek için bilgisayarda CD sürücü olması gereklidir.)")
                            : QStringLiteral("Programınızı GÜNCELLEMEK istiyor musunuz?\r\n"
                                             "(Bu programı kullanabilmek için bilgisayarın internete bağlı olması gerekir.)");
    if (sys::prompter().message({soru, QStringLiteral("NERKO"), sys::vbYesNo | sys::vbQuestion, this}) != sys::vbYes)
        return;
    const sys::OutsideCommand c = sys::OutsidePrograms().command(sys::OutsideProgram::Updater);
    if (!c.available()) {
        sys::prompter().message({QStringLiteral("Güncelleme programınız bulunamadı."), QStringLiteral("NERKO"),
                                 sys::vbCritical, this});
        return;
    }
    QStringList args = c.arguments;
    // The arguments follow the updater's own. An update from disc ends with "CD", "39" and the
    // version; an update from the internet ends with "INTERNET" and "39".
    args << (cd ? QStringLiteral("CD") : QStringLiteral("INTERNET")) << QStringLiteral("39");
    if (cd)
        args << surum();
    // Started detached because it has to outlive this program. The program ends only if the start
    // succeeded, so a failed start does not leave the user with neither.
    if (sys::processRunner().startDetached(c.program, args, core::oturum().ProgramKlasoru))
        programiBitir();
}

bool Frm_Anaform::s2YazmaVarmi()
{
    // Asks for the write right on the users node, whatever node was opened last; the session's
    // YazmaYetkisi plays no part. The refusal message is shown here, so callers simply return on
    // false.
    if (granted(core::oturum().YazmaYetkileri, QString::fromUtf16(kUsersNodeKey)))
        return true;
    sys::prompter().message({saveRefusedText(), saveRefusedTitle(), sys::vbOKOnly, this});
    return false;
}

// --- Shortcuts

void Frm_Anaform::KisaYollariYukle()
{
    const auto loaded = loadShortcuts(shortcutFile(), core::oturum().KullaniciAdi);
    if (!loaded)
        return;
    for (int i = 0; i < kShortcutCount; ++i) {
        ShortcutLabel* l = Lbl_KisaYol[i];
        l->setText((*loaded)[i].caption);
        l->tag = (*loaded)[i].tag;
        // Keeps 8 pixels free: on a label 100 wide, text up to 92 is centred in both directions.
        // Wider text is aligned to the top, so that its beginning stays visible when it runs over
        // several lines.
        const bool fits = l->fontMetrics().horizontalAdvance(l->text()) <= l->width() - 8;
        l->setAlignment(fits ? Qt::AlignCenter : (Qt::AlignHCenter | Qt::AlignTop));
    }
}

// Writes all the labels at once under the session's user name. The labels on screen are the
// source, so they must belong to that user when this runs.
void Frm_Anaform::KisaYollariSakla()
{
    Shortcuts s;
    for (int i = 0; i < kShortcutCount; ++i)
        s[i] = {Lbl_KisaYol[i]->text(), Lbl_KisaYol[i]->tag};
    saveShortcuts(shortcutFile(), core::oturum().KullaniciAdi, s);
}

void Frm_Anaform::KisaYolaBirak(int label, const QString& key)
{
    // A key that matches no menu node is ignored and the label keeps what it had. The caption and
    // tag are taken from the menu table, not from the drag.
    const MenuNode* n = findMenuNode(key.trimmed());
    if (!n || label < 0 || label >= kShortcutCount)
        return;
    Lbl_KisaYol[label]->setText(n->captionText().trimmed());
    Lbl_KisaYol[label]->tag = n->keyText();
    core::KomutCalistir(QStringLiteral("KisaYollariSakla"), [this] {
        // Saved and then read back, so that the labels show what the file holds; the reading also
        // works out the alignment for the new caption.
        KisaYollariSakla();
        KisaYollariYukle();
    });
}

void Frm_Anaform::KisaYoluSil(int label)
{
    if (label < 0 || label >= kShortcutCount)
        return;
    Lbl_KisaYol[label]->setText(QString());
    // The "." stands for a deleted shortcut and is saved like any other tag; the right-click test
    // in arayuzuKur knows it.
    Lbl_KisaYol[label]->tag = QStringLiteral(".");
    core::KomutCalistir(QStringLiteral("KisaYollariSakla"), [this] {
        KisaYollariSakla();
        KisaYollariYukle();
    });
}

void Frm_Anaform::Lbl_KisaYol_Click(int label)
{
    const Shortcut s{Lbl_KisaYol[label]->text(), Lbl_KisaYol[label]->tag};
    // A label that holds nothing to open explains how to fill it: by dragging a node onto it with
    // the right mouse button.
    if (!s.opens()) {
        sys::prompter().message({kIpucu, QStringLiteral("Açıklama"), sys::vbInformation, this});
        return;
    }
    const MenuNode* n = findMenuNode(s.tag.trimmed());
    if (!n || !selectNode(n->keyText()))
        return;
    Label1_Click(n->tree);
    forms::guardOpeningClick(this, sonBasma_);
    Treeview1_Click(n->tree);
}

// --- Year and archive

void Frm_Anaform::Menude_Yillar_Olustur()
{
    QStringList years;
    core::KomutCalistir(QStringLiteral("Menude_Yillar_Olustur"), [&] { years = store().yillar(false); });
    // Entry 0 is kept and reused; the rest are removed from the end, so the remaining positions do
    // not shift. Four entries lose 3, 2 and 1. Deleting an action also takes it out of the menu.
    for (int i = Mnu_Ders_Yili.size() - 1; i >= 1; --i)
        delete Mnu_Ders_Yili.takeAt(i);
    if (Mnu_Ders_Yili.isEmpty()) {
        QAction* a = Yil_sec->addAction(QString());
        a->setObjectName(QStringLiteral("Mnu_Ders_Yili_0"));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this] { Mnu_Ders_Yili_Click(0); });
        Mnu_Ders_Yili << a;
    }
    // The year a command stands for is kept as its data: the caption is
    // the clerk's to read, and the access keys write an "&" into it.
    if (years.isEmpty()) {
        // Without years the kept entry is blanked in caption and data. Mnu_Ders_Yili_Click treats
        // the empty data as no year, so choosing it changes nothing.
        Mnu_Ders_Yili[0]->setText(QString());
        Mnu_Ders_Yili[0]->setData(QVariant());
    }
    // With three years the first goes into the kept entry, and entries 1 and 2 are made anew.
    // Position i in the list thus matches the index its command passes to Mnu_Ders_Yili_Click.
    for (int i = 0; i < years.size(); ++i) {
        if (i > 0) {
            QAction* a = Yil_sec->addAction(QString());
            a->setObjectName(QStringLiteral("Mnu_Ders_Yili_%1").arg(i));
            a->setCheckable(true);
            connect(a, &QAction::triggered, this, [this, i] { Mnu_Ders_Yili_Click(i); });
            Mnu_Ders_Yili << a;
        }
        Mnu_Ders_Yili[i]->setText(years[i].trimmed());
        Mnu_Ders_Yili[i]->setData(years[i].trimmed());
        Mnu_Ders_Yili[i]->setChecked(false);
    }
    for (QAction* a : Mnu_Ders_Yili)
        a->setChecked(false);
    // Stops at the first match, so a year listed twice does not get two marks.
    for (QAction* a : Mnu_Ders_Yili) {
        if (a->data().toString() == core::oturum().OgretimYili) {
            a->setChecked(true);
            break;
        }
    }
}

void Frm_Anaform::Mnu_Ders_Yili_Click(int index)
{
    // value() yields a null pointer for an index outside the list, where plain indexing would not
    // be checked.
    QAction* a = Mnu_Ders_Yili.value(index);
    if (!a)
        return;
    const QString yil = a->data().toString();
    if (yil == core::oturum().OgretimYili || yil.isEmpty()) {
        // Qt has already flipped the mark by the time this runs. The current year gets its mark
        // back, and an empty entry loses the one it was just given.
        a->setChecked(yil == core::oturum().OgretimYili);   // choosing the checked year does nothing
        return;
    }
    for (QAction* x : Mnu_Ders_Yili)
        x->setChecked(x == a);
    const QString onceki = core::oturum().OgretimYili;
    // Set before the hooks run, since they read the session and must see the new year. The former
    // year is kept for the case that its successor's files cannot be made ready.
    core::oturum().OgretimYili = yil;
    bool yilHazir = true;
    core::KomutCalistir(QStringLiteral("Mnu_Ders_Yili_Click"), [&yilHazir] {
        run(hooks().sabitBilgileriOku);
        run(hooks().yilVeritabaniniKapat);
        // Only the sign-in's year was brought up to date when the institution
        // was chosen: files another version left in this year get the layout
        // the screens read before any screen opens them (nothing is made
        // for a year without files).
        yilHazir = yilDosyalariHazir();
    });
    if (!yilHazir) {
        // Refused, the cause told once: no screen opens on that year's
        // files; the program stays on the year it had.
        core::oturum().OgretimYili = onceki;
        // The constants were already read for the refused year, so they are read once more with
        // the former year back in the session.
        core::KomutCalistir(QStringLiteral("Mnu_Ders_Yili_Click"), [] { run(hooks().sabitBilgileriOku); });
        for (QAction* x : Mnu_Ders_Yili)
            x->setChecked(x->data().toString() == onceki);
    }
    durumCubugunuYenile();
}

void Frm_Anaform::A_Arsivi_Click()
{
    // The letter is changed before the year database is closed, so whatever opens the database
    // next finds the new archive in the session. Setting the marks does not emit triggered, so the
    // two archive commands do not call each other.
    core::oturum().ArsivTuru = QStringLiteral("A");
    Normal_Arsiv->setChecked(false);
    A_Arsivi->setChecked(true);
    Arsivtur->setText(QStringLiteral("AYRILMA ARŞİVİ"));
    core::KomutCalistir(QStringLiteral("A_Arsivi_Click"), [] { run(hooks().yilVeritabaniniKapat); });
}

void Frm_Anaform::Normal_Arsiv_Click()
{
    core::oturum().ArsivTuru = QStringLiteral("N");
    A_Arsivi->setChecked(false);
    Normal_Arsiv->setChecked(true);
    Arsivtur->setText(QStringLiteral("NORMAL ARŞİV"));
    core::KomutCalistir(QStringLiteral("Normal_Arsiv_Click"), [] { run(hooks().yilVeritabaniniKapat); });
}

void Frm_Anaform::tarihSaatiGoster()
{
    // A fixed Turkish locale, so the weekday and month names do not depend on the language of the
    // desktop.
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    const QDateTime now = sys::clock().now();
    StatusBar1[0]->setText(tr.toString(now.date(), QStringLiteral("dddd")));
    StatusBar1[1]->setText(tr.toString(now.date(), QStringLiteral("dd MMMM yyyy")));
    StatusBar1[2]->setText(now.toString(QStringLiteral("HH:mm")));
}

void Frm_Anaform::durumCubugunuYenile()
{
    StatusBar1[3]->setText(core::oturum().OkulIsmi.trimmed());
    StatusBar1[4]->setText(core::oturum().OgretimYili.trimmed());
}

// --- Commands

void Frm_Anaform::Mnu_Kullanici_degistir_Click()
{
    // A change given up (Escape, or the institution list left) leaves the
    // main window as it was: the user, the rights, the year and the
    // institution it had, whatever the sign-in took meanwhile. Only "EVET"
    // to the exit question ends the program.
    const core::Oturum once = core::oturum();
    // girisYap sets this flag as soon as the password is accepted, so it is saved beside the
    // session copy and put back if the change is given up.
    const bool ilkGirisOnce = IlkGiris;
    Frm_Password giris(this, Frm_Password::Acilis::KullaniciDegistir);
    if (!giris.acilabilir())
        return;
    switch (girisYap(giris)) {
    case GirisSonucu::Cikildi:
        programiBitir();
        return;
    case GirisSonucu::Vazgecildi:
        // The whole session is put back by assignment, so a field added to Oturum later is covered
        // without a change here.
        core::oturum() = once;
        IlkGiris = ilkGirisOnce;
        return;
    case GirisSonucu::Girildi:
        break;
    }
    // The flag belongs to the program start, where it leads to ilkEtkinlesme. Here the needed
    // parts are refreshed one by one below, so it is lowered again.
    IlkGiris = false;
    // The new user's shortcuts, so that a later drop never saves the
    // previous user's labels under the new name.
    KisaYollariYukle();
    Menude_Yillar_Olustur();
    durumCubugunuYenile();
    Lbl_Kurum->setText(core::oturum().KurumAdi);
    setWindowTitle(QStringLiteral("NERKO Konaklik Programı (Ver : ") + surum() + u')');
}

void Frm_Anaform::Img_Yedekle_Click()
{
    ScreenRegistry::instance().open({this, QStringLiteral("frmYedekAl"), QString(), QStringLiteral("Yedek Alma İşlemi"), QString()});
    // An empty key sends the focus to the category labels, as this command has no node of its own
    // when it comes from the button.
    klavyeyiGeriAl(QString());
    QApplication::restoreOverrideCursor();
}

void Frm_Anaform::Mnu_Yedeleri_Geriye_Yukle_Click()
{
    ScreenRegistry::instance().open({this, QStringLiteral("frmyedekac"), QString(), QStringLiteral("Yedek Açma İşlemi"), QString()});
    klavyeyiGeriAl(QString());
    QApplication::restoreOverrideCursor();
}

void Frm_Anaform::Image2_Click()
{
    // Leaving the list (Escape, "Çı&kış") comes back here with the
    // institution the program had; a name edited and stored meanwhile shows.
    Frm_KurumListesi kurum(this, Frm_KurumListesi::Acilis::AnaPencere);
    // The result is not looked at: the name and the status bar are refreshed whether an
    // institution was chosen or the list was left.
    kurum.exec();
    Lbl_Kurum->setText(core::oturum().KurumAdi);
    durumCubugunuYenile();
}

bool Frm_Anaform::cikisSor()
{
    // Shared by the exit button, Escape and closeEvent. False means the user chose to stay.
    Frm_Cikis cikis(this);
    if (cikis.exec() != QDialog::Accepted)
        return false;
    programiBitir();
    return true;
}

void Frm_Anaform::programiBitir()
{
    // The program ends only after its database files are closed.
    try {
        // An error while closing the files is swallowed on purpose here: it must not keep the
        // program from ending.
        run(hooks().veriDosyalariniKapat);
    } catch (...) {
    }
    sys::programEnder().endNow(0);
}

void Frm_Anaform::keyPressEvent(QKeyEvent* event)
{
    // The modifiers are compared for equality, so Ctrl+Shift+D with a further modifier such as Alt
    // does not count.
    if (event->key() == Qt::Key_D && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        // The hidden absence-clearing tool: only with the write right of the
        // users node and after a confirmation.
        if (!s2YazmaVarmi())
            return;
        // The second button, No, is the default, so pressing Enter by habit does not open a tool
        // that deletes records.
        if (sys::prompter().message({QStringLiteral("Bütün öğrencilerin iki tarih arasındaki yatakhane ve etüt "
                                                    "devamsızlıklarını silen araç açılsın mı?"),
                                     windowTitle(), sys::vbYesNo | sys::vbQuestion | sys::vbDefaultButton2, this})
            != sys::vbYes)
            return;
        const forms::OpeningKeyGuard opening(event, this);
        ScreenRegistry::instance().open({nullptr, QStringLiteral("Frm_OgrDevamsizlikSil"), QString(),
                                         QStringLiteral("Devamsızlık Silme"), QString()});
        return;
    }
    // Arrives here from the labels and other parts that leave the key alone; in a tree eventFilter
    // uses Escape first to go back to the labels.
    if (event->key() == Qt::Key_Escape) {
        cikisSor();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void Frm_Anaform::closeEvent(QCloseEvent* event)
{
    // The window is left through the exit question only, or as the desktop
    // session ends once the clerk has let it (the screens asked first).
    event->ignore();
    // The event is refused beforehand in both cases; the program ends through programiBitir and
    // not by the window closing, so the data files are closed first. During a session end the exit
    // question is not asked again.
    if (forms::sessionEnding()) {
        programiBitir();
        return;
    }
    cikisSor();
}

}  // namespace app
