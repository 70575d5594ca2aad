#include "app/Frm_KurumListesi.h"

#include "app/Frm_Cikis.h"
#include "app/Services.h"
#include "app/Shortcuts.h"
#include "app/Users.h"
#include "common/KayitKutulari.h"
#include "core/Hata.h"
#include "core/KayitPlani.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "platform/forms/Dialog.h"
#include "platform/forms/SessionEnd.h"
#include "platform/grid/AddedRow.h"
#include "platform/ini/IniFile.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/PathResolver.h"
#include "platform/sys/Prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace app {

namespace {

// Where the institution used last is kept: HDDYOL.INI of the program folder,
// beside the users' shortcuts.
QString sonKurumDosyasi()
{
    const QString kok = core::oturum().ProgramKlasoru;
    return kok.isEmpty() ? QString() : kok + u'/' + shortcutFileName();
}

}  // namespace

int SonKurumKodu()
{
    const QString dosya = sonKurumDosyasi();
    if (dosya.isEmpty())
        return 0;
    bool ok = false;
    const int kod = ini::readValue(sys::resolvePath(dosya), kSonKurumBolumu, kSonKurumAnahtari).trimmed().toInt(&ok);
    return ok ? kod : 0;
}

void SonKurumKoduYaz(int kod)
{
    const QString dosya = sonKurumDosyasi();
    if (dosya.isEmpty() || kod <= 0 || kod == SonKurumKodu())
        return;
    // Only a convenience: a file that cannot be written costs the user nothing.
    ini::writeValue(sys::resolvePath(dosya), kSonKurumBolumu, kSonKurumAnahtari, QString::number(kod));
}

Frm_KurumListesi::Frm_KurumListesi(QWidget* parent, Acilis acilis) : QDialog(parent), acilis_(acilis)
{
    setObjectName(QStringLiteral("Frm_KurumListesi"));
    setWindowTitle(QStringLiteral("Kurum Seçimi"));
    auto* v = new QVBoxLayout(this);
    spKurum = new QTableWidget(0, 2, this);
    spKurum->setObjectName(QStringLiteral("spKurum"));
    spKurum->setHorizontalHeaderLabels({QStringLiteral("Kurum Adı"), QStringLiteral("Kodu")});
    spKurum->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    spKurum->setSelectionBehavior(QAbstractItemView::SelectRows);
    spKurum->setSelectionMode(QAbstractItemView::SingleSelection);
    spKurum->setMinimumSize(420, 200);
    // Tab leaves the list for the buttons (the arrows move inside it).
    spKurum->setTabKeyNavigation(false);
    v->addWidget(spKurum);
    auto* h = new QHBoxLayout;
    CmdKurumEkle = new QPushButton(QStringLiteral("Kurum &Ekle"), this);
    cmdTamam = new QPushButton(QStringLiteral("&Tamam"), this);
    cmdIptal = new QPushButton(QStringLiteral("Çı&kış"), this);
    CmdKurumEkle->setObjectName(QStringLiteral("CmdKurumEkle"));
    cmdTamam->setObjectName(QStringLiteral("cmdTamam"));
    cmdIptal->setObjectName(QStringLiteral("cmdIptal"));
    for (auto* b : {CmdKurumEkle, cmdTamam, cmdIptal}) {
        b->setAutoDefault(false);
        h->addWidget(b);
    }
    v->addLayout(h);
    connect(CmdKurumEkle, &QPushButton::clicked, this, &Frm_KurumListesi::CmdKurumEkle_Click);
    connect(cmdTamam, &QPushButton::clicked, this, &Frm_KurumListesi::cmdTamam_Click);
    connect(cmdIptal, &QPushButton::clicked, this, &Frm_KurumListesi::cmdIptal_Click);
    spKurum->installEventFilter(this);
    KurumListesiniDoldur();
}

bool Frm_KurumListesi::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on the list chooses the active row's institution. A name being
    // typed takes its Enter in its own box (the name is kept and the box
    // closes); the next Enter, on the list, chooses.
    if (watched == spKurum && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !(key->modifiers() & ~Qt::KeypadModifier) && spKurum->hasFocus()) {
            cmdTamam_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Frm_KurumListesi::KurumListesiniDoldur()
{
    core::KomutCalistir(QStringLiteral("KurumListesiniDoldur"), [this] {
        store().kurumlarTablosunuOlustur();
        yuklenen_ = store().kurumlar();
        liste_.yukle(yuklenen_);
        gridiDoldur();
        // The institution used last is the one offered.
        const int son = liste_.satiri(SonKurumKodu());
        if (son >= 0)
            spKurum->setCurrentCell(son, 0);
        // An installation of the older single-institution layout hands its
        // data tree to institution 1.
        const QString kok = core::oturum().ProgramKlasoru;
        if (!kok.isEmpty() && !QFileInfo::exists(sys::resolvePath(kok + QStringLiteral("/1/Data")))
            && QFileInfo(sys::resolvePath(kok + QStringLiteral("/Data"))).isDir())
            sys::CopySubDirectory(kok + QStringLiteral("/Data"), kok + QStringLiteral("/1/Data"));
    });
}

void Frm_KurumListesi::gridiDoldur()
{
    const int active = std::max(0, spKurum->currentRow());
    spKurum->setRowCount(0);
    for (const Kurum& k : liste_.satirlar()) {
        const int r = spKurum->rowCount();
        spKurum->insertRow(r);
        spKurum->setItem(r, 0, new QTableWidgetItem(k.Kurum_Adi));
        auto* kod = new QTableWidgetItem(QString::number(k.Kurum_Kodu));
        kod->setFlags(kod->flags() & ~Qt::ItemIsEditable);
        spKurum->setItem(r, 1, kod);
    }
    if (spKurum->rowCount() > 0)
        spKurum->setCurrentCell(std::min(active, spKurum->rowCount() - 1), 0);
}

void Frm_KurumListesi::gridiOku()
{
    for (int r = 0; r < spKurum->rowCount(); ++r)
        liste_.setAd(r, spKurum->item(r, 0) ? spKurum->item(r, 0)->text() : QString());
}

void Frm_KurumListesi::CmdKurumEkle_Click()
{
    // A new institution is an edit of the list: it needs the write right of
    // the users node.
    if (!core::YazmaYetkisiniSor(QString::fromUtf16(kUsersNodeKey), this))
        return;
    gridiOku();
    liste_.ekle();
    gridiDoldur();
    // The name is typed next: into the new row's name cell, not onto the
    // button (where a blank would add another row).
    grid::caretToAddedRow(*spKurum, spKurum->rowCount() - 1);
}

bool Frm_KurumListesi::degisti()
{
    gridiOku();
    const QList<Kurum> kayit = liste_.kaydedilecekler();
    if (kayit.size() != yuklenen_.size())
        return true;
    for (int i = 0; i < kayit.size(); ++i)
        if (kayit[i].Kurum_Kodu != yuklenen_[i].Kurum_Kodu || kayit[i].Kurum_Adi != yuklenen_[i].Kurum_Adi.trimmed())
            return true;
    return false;
}

bool Frm_KurumListesi::kaydet()
{
    if (!degisti())
        return true;
    const QList<Kurum> kayit = liste_.kaydedilecekler();
    // Editing the institutions needs the write right of the users node;
    // choosing one of them does not. The row offered on an empty table is
    // stored by whoever signs in first.
    KurumListesi ilkSunulan;
    ilkSunulan.yukle({});
    const QList<Kurum> ilk = ilkSunulan.kaydedilecekler();
    const bool ilkKurum = yuklenen_.isEmpty() && kayit.size() == 1 && kayit[0].Kurum_Kodu == ilk[0].Kurum_Kodu
                          && kayit[0].Kurum_Adi == ilk[0].Kurum_Adi;
    if (!ilkKurum && !core::YazmaYetkisiniSor(QString::fromUtf16(kUsersNodeKey), this))
        return false;
    KurumKaydi sonuc;
    if (!common::KayitCalistir(QStringLiteral("Frm_KurumListesi:cmdTamam_Click"), QFileInfo(core::SabitDbYolu()).fileName(),
                             [&] { sonuc = store().kurumlariKaydet(kayit, common::SoruKutusu(this)); }, this))
        return false;   // the edits stay on screen
    if (!sonuc.bildirim.kaydedildi) {
        // Nothing written (the rows kept changing): the edits stay on screen.
        if (sonuc.bildirim.baslik.isEmpty())
            sonuc.bildirim.baslik = windowTitle();
        common::Bildir(sonuc.bildirim, this);
        return false;
    }
    const QList<Kurum>& kaydedilen = sonuc.kurumlar;
    const QString& mesaj = sonuc.bildirim.metin;
    if (kaydedilen.size() != kayit.size()) {
        // An institution another program deleted meanwhile is not added
        // back: the list shows what is stored now. The save names the ones
        // the clerk had changed; one he had left as read is only gone.
        // A new row stored under another code than the one shown is named
        // as on a save that kept every row: the rows handed back are those
        // sent, less the read ones that are gone (a new row is never left out).
        QList<Kurum> gonderilen, donen;
        for (int i = 0, j = 0; i < kayit.size() && j < kaydedilen.size(); ++i) {
            if (!kayit[i].yeni && kaydedilen[j].Kurum_Kodu != kayit[i].Kurum_Kodu)
                continue;
            gonderilen << kayit[i];
            donen << kaydedilen[j++];
        }
        const QString kodMesaji = KodDegisenKurumlarMesaji(gonderilen, donen);
        const QString yenilendi = QStringLiteral("Liste yenilendi.");
        QString metin = mesaj.isEmpty() ? QStringLiteral("Listedeki kurumlardan biri, liste açıldıktan sonra başka bir "
                                                         "yerden silinmiş; geri eklenmedi. ")
                                        : mesaj + u'\n';
        if (!kodMesaji.isEmpty())
            metin += kodMesaji + u'\n';
        sys::prompter().message({metin + yenilendi, windowTitle(), sys::vbExclamation, this});
        yuklenen_ = store().kurumlar();
        liste_.yukle(yuklenen_);
        gridiDoldur();
        return false;
    }
    // A new row may have been stored under another code than the one shown:
    // the list and the choice follow the stored code, and the clerk is told.
    liste_.kaydedildi(kaydedilen);
    gridiDoldur();
    yuklenen_ = kaydedilen;
    // The institution worked on keeps its code; a new name of it shows.
    core::Oturum& o = core::oturum();
    for (const Kurum& k : kaydedilen)
        if (o.KurumKodu > 0 && k.Kurum_Kodu == o.KurumKodu)
            o.KurumAdi = k.Kurum_Adi.trimmed().left(100);
    if (const QString m = KodDegisenKurumlarMesaji(kayit, kaydedilen); !m.isEmpty())
        sys::prompter().message({m, windowTitle(), sys::vbInformation, this});
    return true;
}

void Frm_KurumListesi::reject()
{
    // At the start the list is the first window, and leaving it leaves the
    // program: Escape and the close box ask as "Çı&kış" does, so that no key
    // ends the program unasked; "HAYIR" keeps the clerk on the list. Opened
    // from the main window the list only goes back to it. Either way the
    // edited names are offered first. A desktop session ending asks nothing
    // more than the edits.
    if (acilis_ == Acilis::ProgramBasi && !forms::sessionEnding()) {
        Frm_Cikis cikis(this);
        if (cikis.exec() != QDialog::Accepted)
            return;
    }
    if (forms::offerToSave(this, degisti(), {}, [this] { return kaydet(); }))
        QDialog::reject();
}

void Frm_KurumListesi::cmdTamam_Click()
{
    const int row = spKurum->currentRow() < 0 ? 0 : spKurum->currentRow();
    gridiOku();
    // Only a stored institution can be chosen: a row without a name is not one.
    if (row >= liste_.satirlar().size() || liste_.satirlar().at(row).Kurum_Adi.trimmed().isEmpty()) {
        sys::prompter().message({QStringLiteral("Seçilen satırda kurum adı yok. Kurum adını yazınız ya da başka "
                                                "bir kurum seçiniz."),
                                 windowTitle(), sys::vbExclamation, this});
        return;
    }
    if (!kaydet())
        return;
    core::Oturum& o = core::oturum();
    const Kurum& secilen = liste_.satirlar().at(row);
    const int oncekiKod = o.KurumKodu;
    const QString oncekiAd = o.KurumAdi;
    o.KurumKodu = secilen.Kurum_Kodu;
    o.KurumAdi = secilen.Kurum_Adi.trimmed().left(100);
    core::KomutCalistir(QStringLiteral("Frm_KurumListesi:SabitBilgileriOku"),
                        [] { run(hooks().sabitBilgileriOku); });
    if (!klasorleriHazirla()) {
        // Its year's files were refused, the cause told once: nothing opens
        // on them, and the program keeps the institution it had.
        o.KurumKodu = oncekiKod;
        o.KurumAdi = oncekiAd;
        core::KomutCalistir(QStringLiteral("Frm_KurumListesi:Geri"), [] { run(hooks().fotografKlasorleriniHazirla); });
        return;
    }
    SonKurumKoduYaz(o.KurumKodu);
    accept();
}

bool Frm_KurumListesi::klasorleriHazirla()
{
    bool yilHazir = true;
    // The institution's data and photo folders are made in full at once,
    // owner-only, in their one spelling (an existing folder is found
    // whatever its letter case).
    core::KomutCalistir(QStringLiteral("Yeni_Alanlari_Ekle"), [&yilHazir] {
        const core::Oturum& o = core::oturum();
        if (o.ProgramKlasoru.isEmpty() || o.KurumKodu <= 0)
            return;
        const auto klasor = [](const QString& yol) {
            const QString yapilan = sys::makeFolder(yol);
            if (yapilan.isEmpty())
                throw std::runtime_error(("Klasör oluşturulamadı: " + QDir::toNativeSeparators(yol)).toStdString());
            return yapilan;
        };
        const QString veri = klasor(core::KurumVeriKlasoru());
        // Photos of the older layout are carried over once, into folders
        // that do not exist yet.
        for (const QString& foto : {QStringLiteral("Fotograf"), QStringLiteral("FotografArsiv")}) {
            const QString hedef = veri + u'/' + foto + u'/' + o.OgretimYili;
            if (QFileInfo::exists(sys::resolvePath(hedef)))
                continue;
            sys::CopySubDirectory(o.ProgramKlasoru + QStringLiteral("/Data/") + foto + u'/' + o.OgretimYili,
                                  klasor(hedef));
        }
        run(hooks().fotografKlasorleriniHazirla);
        yilHazir = yilDosyalariHazir();
        if (yilHazir)
            run(hooks().yarimKalanIsleriTamamla);
    });
    return yilHazir;
}

void Frm_KurumListesi::cmdIptal_Click()
{
    reject();
}

}  // namespace app
