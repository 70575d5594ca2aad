// The start-up on real files: the institution list's OK upgrades the year's
// files and makes the institution's tree owner-only, adding an institution
// needs its right, and the sign-in window's place.
#include "AppFixture.h"

#include "app/Frm_Anaform.h"
#include "app/Frm_KurumListesi.h"
#include "app/Frm_Password.h"
#include "app/PasswordHash.h"
#include "app/Rights.h"
#include "app/Users.h"
#include "core/SemaOlusturucu.h"
#include "platform/sys/PathResolver.h"
#include "rooms/OdaTablosu.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/EskiYilSemasi.h"
#include "tests/support/KilitsizKlasor.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <sys/stat.h>

using namespace app;

namespace {

class Baslangic : public AppFixture {
protected:
    // A signed-in user for 2026-2027; without `kurumYazma` the write right
    // of the users node is refused.
    void oturumAc(bool kurumYazma)
    {
        QHash<QString, Tick> t;
        for (const auto& r : firstUserRows("x", "y"))
            t.insert(r.Usr_ProgramID, {true, true});
        if (!kurumYazma)
            t.insert(QString::fromUtf16(kUsersNodeKey), {true, false});
        ASSERT_TRUE(store().kullaniciKaydet(QString(), "ali", rowsForSave("ali", hashPassword("1"), t)));
        core::Oturum& o = core::oturum();
        for (const auto& s : store().kullaniciSatirlari("ali")) {
            o.OkumaYetkileri.insert(s.Usr_ProgramID, s.Usr_Okuma ? "1" : "0");
            o.YazmaYetkileri.insert(s.Usr_ProgramID, s.Usr_Yazma ? "1" : "0");
        }
        o.KullaniciAdi = "ali";
        o.OgretimYili = "2026-2027";
        store().kurumlarTablosunuOlustur();
        store().kurumlariKaydet({{1, "Merkez"}});
    }
    // The main window's year menu: last year first, then this year.
    void yilMenusu(Frm_Anaform& w)
    {
        store().yilEkle("2025-2026");
        store().yilEkle("2026-2027");
        w.Menude_Yillar_Olustur();
        ASSERT_EQ(w.Mnu_Ders_Yili.size(), 2);
        ASSERT_EQ(w.Mnu_Ders_Yili[0]->text(), QStringLiteral("2025-2026"));
        ASSERT_EQ(w.Mnu_Ders_Yili[1]->text(), QStringLiteral("2026-2027"));
    }
};

}  // namespace

TEST_F(Baslangic, OkUpgradesTheYearFilesOfAnOlderInstallation)
{
    oturumAc(true);
    // Files of the older layout: the study rooms still in EtudAciklama/Etud,
    // no EtutOgrencileri, which the rooms screens read.
    const QString klasor = sys::makeFolder(dir.file("1/Data/2026-2027"));
    for (const char* ad : {"KONAKLIK.MDB", "ARSIV.MDB"}) {
        db::Database v = core::sema::VeritabaniOlustur(klasor + u'/' + QLatin1String(ad), testsupport::EskiYilSemasi());
        v.execute(u"INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu) VALUES ('A', '1', 'E1', 'D')");
        v.execute(u"INSERT INTO EtudAciklama VALUES (1, 'A', '1', 'E1', 'Etüt')");
        v.execute(u"INSERT INTO Etud VALUES (1, 10)");
        v.execute(u"INSERT INTO Etud VALUES (1, 11)");
        v.close();
    }
    Frm_KurumListesi k;
    k.cmdTamam_Click();
    EXPECT_EQ(k.result(), QDialog::Accepted);
    EXPECT_EQ(prompter.count(), 0) << (prompter.count() ? prompter.last().text.toStdString() : "");
    for (const char* bayrak : {"", "A"}) {
        db::Database v = core::YilVeritabaniAc(QString::fromLatin1(bayrak));
        EXPECT_EQ(rooms::OdaKullanimiOku(v, "A", "1", "E1").etut, 2) << bayrak;
        EXPECT_EQ(v.scalar(u"SELECT ODA_Turu FROM Oda WHERE ODA_Oda_No='E1'").asString(), "E") << bayrak;
    }
}

TEST_F(Baslangic, TheInstitutionTreeIsOwnerOnlyWhateverTheUmask)
{
    const mode_t eski = ::umask(0);
    oturumAc(true);
    // Before an institution is chosen (the sign-in's photo step) nothing is made.
    core::oturum().KurumKodu = 0;
    run(hooks().fotografKlasorleriniHazirla);
    EXPECT_FALSE(QFileInfo::exists(dir.file("0")));
    // An older lower-case photo folder is found, not made a second time.
    ASSERT_FALSE(sys::makeFolder(dir.file("1/Data")).isEmpty());
    ASSERT_TRUE(QDir().mkdir(dir.file("1/Data") + "/fotograf", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    Frm_KurumListesi k;
    k.cmdTamam_Click();
    core::CalismaAlaniKapat();
    ::umask(eski);
    EXPECT_EQ(k.result(), QDialog::Accepted);
    EXPECT_FALSE(QFileInfo::exists(dir.file("0")));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/1/Data/Fotograf"));
    EXPECT_EQ(core::oturum().FotografKlasoru, dir.path() + "/1/Data/fotograf/2026-2027");
    EXPECT_TRUE(QFileInfo(dir.file("1/Data/FotografArsiv/2026-2027")).isDir());
    int klasorler = 0;
    for (QDirIterator it(dir.file("1"), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QFileInfo f(it.next());
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(f.filePath()).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, f.isDir() ? 0700u : 0600u) << f.filePath().toStdString();
        klasorler += f.isDir();
    }
    EXPECT_GE(klasorler, 5);  // 1/Data, the two photo folders and their years
}

TEST_F(Baslangic, AddingAnInstitutionNeedsTheWriteRightOfTheUsersNode)
{
    oturumAc(false);
    Frm_KurumListesi k;
    k.CmdKurumEkle_Click();
    EXPECT_EQ(k.spKurum->rowCount(), 1);
    ASSERT_EQ(prompter.count(), 1);
    EXPECT_EQ(prompter.last().text, saveRefusedText());
    // Renaming is refused too; choosing the stored one is not.
    k.spKurum->item(0, 0)->setText("Başka");
    k.cmdTamam_Click();
    EXPECT_NE(k.result(), QDialog::Accepted);
    EXPECT_EQ(prompter.count(), 2);
    EXPECT_EQ(store().kurumlar().at(0).Kurum_Adi, QStringLiteral("Merkez"));
    k.spKurum->item(0, 0)->setText("Merkez");
    k.cmdTamam_Click();
    EXPECT_EQ(k.result(), QDialog::Accepted);
    EXPECT_EQ(core::oturum().KurumKodu, 1);
}

TEST_F(Baslangic, AnInstitutionAddedHereNeverTakesOverOneAddedElsewhere)
{
    oturumAc(true);
    Frm_KurumListesi k;
    k.CmdKurumEkle_Click();
    ASSERT_EQ(k.spKurum->rowCount(), 2);
    EXPECT_EQ(k.spKurum->item(1, 1)->text(), QStringLiteral("2"));
    k.spKurum->item(1, 0)->setText("Yeni Yurt");
    // Meanwhile another program stores its own new institution under code 2.
    store().kurumlariKaydet({{2, "Şube", true}});
    k.spKurum->setCurrentCell(1, 0);
    k.cmdTamam_Click();
    EXPECT_EQ(k.result(), QDialog::Accepted);
    QStringList kayitli;
    for (const Kurum& x : store().kurumlar())
        kayitli << QString::number(x.Kurum_Kodu) + x.Kurum_Adi;
    EXPECT_EQ(kayitli, (QStringList{"1Merkez", "2Şube", "3Yeni Yurt"}));
    // The chosen institution is the one typed here, with its own folder.
    EXPECT_EQ(core::oturum().KurumKodu, 3);
    EXPECT_EQ(core::oturum().KurumAdi, QStringLiteral("Yeni Yurt"));
    EXPECT_EQ(k.spKurum->item(1, 1)->text(), QStringLiteral("3"));
    EXPECT_TRUE(QFileInfo(dir.file("3/Data")).isDir());
    core::CalismaAlaniKapat();
}

// Another program (a second process) stores its institution under the code
// the list offered: the new row takes the next code, and the clerk is told.
TEST_F(Baslangic, ANewInstitutionWhoseCodeWasTakenTellsTheClerkItsCode)
{
    oturumAc(true);
    Frm_KurumListesi k;
    k.CmdKurumEkle_Click();
    ASSERT_EQ(k.spKurum->rowCount(), 2);
    k.spKurum->item(1, 0)->setText("Yeni Yurt");
    const QString yol = core::SabitDbYolu();
    ASSERT_TRUE(testsupport::BaskaKopya([&] {
        db::Database b = db::Database::open(yol);
        b.execute("INSERT INTO Kurumlar (Kurum_Kodu, Kurum_Adi) VALUES (2, 'Şube')", {}, db::FailOnError);
        return true;
    }));
    const int once = prompter.count();
    k.spKurum->setCurrentCell(1, 0);
    k.cmdTamam_Click();
    EXPECT_EQ(k.result(), QDialog::Accepted);
    ASSERT_EQ(prompter.count(), once + 1);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("\"Yeni Yurt\" kurumu 2 koduyla değil, 3 koduyla")))
        << qPrintable(prompter.last().text);
    EXPECT_EQ(core::oturum().KurumKodu, 3);
    EXPECT_EQ(store().kurumlar().size(), 3);
    core::CalismaAlaniKapat();
}

TEST_F(Baslangic, SwitchingToAnOlderYearUpgradesItsFiles)
{
    oturumAc(true);
    Frm_KurumListesi k;
    k.cmdTamam_Click();
    ASSERT_EQ(k.result(), QDialog::Accepted);
    // Last year's files were left by an older version of the program.
    const QString klasor = sys::makeFolder(dir.file("1/Data/2025-2026"));
    for (const char* ad : {"KONAKLIK.MDB", "ARSIV.MDB"}) {
        db::Database v = core::sema::VeritabaniOlustur(klasor + u'/' + QLatin1String(ad), testsupport::EskiYilSemasi());
        v.execute(u"INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu) VALUES ('A', '1', 'E1', 'D')");
        v.execute(u"INSERT INTO EtudAciklama VALUES (1, 'A', '1', 'E1', 'Etüt')");
        v.execute(u"INSERT INTO Etud VALUES (1, 10)");
        v.close();
    }
    Frm_Anaform w;
    ASSERT_NO_FATAL_FAILURE(yilMenusu(w));
    w.Mnu_Ders_Yili_Click(0);
    EXPECT_EQ(core::oturum().OgretimYili, QStringLiteral("2025-2026"));
    EXPECT_EQ(prompter.count(), 0) << (prompter.count() ? prompter.last().text.toStdString() : "");
    // The screens of that year find the layout they read, the rows kept.
    for (const char* bayrak : {"", "A"}) {
        db::Database v = core::YilVeritabaniAc(QString::fromLatin1(bayrak));
        EXPECT_EQ(rooms::OdaKullanimiOku(v, "A", "1", "E1").etut, 1) << bayrak;
        EXPECT_EQ(v.scalar(u"SELECT ODA_Turu FROM Oda WHERE ODA_Oda_No='E1'").asString(), "E") << bayrak;
    }
}

// A year's file a later release has brought to its layout: choosing the
// institution says so once, plainly, and goes on to no window on it (the
// program keeps the institution it had); choosing that year from the main
// window's menu keeps the year the program had, as its screens would each
// repeat the refusal.
TEST_F(Baslangic, AYearFileOfANewerLayoutIsRefusedOnceAndOpensNothing)
{
    oturumAc(true);
    const auto yeniBicim = [&](const QString& yil) {
        const QString klasor = sys::makeFolder(dir.file("1/Data/" + yil));
        for (const char* ad : {"KONAKLIK.MDB", "ARSIV.MDB"}) {
            db::Database v = core::sema::VeritabaniOlustur(klasor + u'/' + QLatin1String(ad), testsupport::EskiYilSemasi());
            v.execute(u"UPDATE __jet_meta SET value='9' WHERE key='layer_version'");
            v.close();
        }
        db::Engine::closeAll();
    };
    const auto tekKutu = [&](const QString& yil) {
        ASSERT_EQ(prompter.count(), 1);
        const auto& m = prompter.last();
        EXPECT_EQ(m.kind, sys::ScriptedPrompter::Kind::Message);
        EXPECT_TRUE(m.text.contains(QDir::toNativeSeparators(dir.file("1/Data/" + yil + "/KONAKLIK.MDB"))))
            << qPrintable(m.text);
        EXPECT_TRUE(m.text.contains(QStringLiteral("daha yeni bir sürümünün"))) << qPrintable(m.text);
        prompter.clear();
    };
    yeniBicim("2026-2027");
    {
        Frm_KurumListesi k;
        k.cmdTamam_Click();
        EXPECT_NE(k.result(), QDialog::Accepted);
        tekKutu("2026-2027");
        EXPECT_EQ(core::oturum().KurumKodu, 0);
    }
    core::oturum().OgretimYili = "2025-2026";
    Frm_KurumListesi k;
    k.cmdTamam_Click();
    ASSERT_EQ(k.result(), QDialog::Accepted);
    ASSERT_EQ(prompter.count(), 0) << qPrintable(prompter.last().text);
    Frm_Anaform w;
    ASSERT_NO_FATAL_FAILURE(yilMenusu(w));
    w.Mnu_Ders_Yili_Click(1);
    tekKutu("2026-2027");
    EXPECT_EQ(core::oturum().OgretimYili, QStringLiteral("2025-2026"));
    EXPECT_TRUE(w.Mnu_Ders_Yili[0]->isChecked());
    EXPECT_FALSE(w.Mnu_Ders_Yili[1]->isChecked());
}

TEST_F(Baslangic, ARowWithoutANameCannotBeChosen)
{
    oturumAc(true);
    Frm_KurumListesi k;
    k.CmdKurumEkle_Click();
    ASSERT_EQ(k.spKurum->rowCount(), 2);
    k.spKurum->setCurrentCell(1, 0);
    k.cmdTamam_Click();
    EXPECT_NE(k.result(), QDialog::Accepted);
    ASSERT_EQ(prompter.count(), 1);
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("Seçilen satırda kurum adı yok.")));
    EXPECT_EQ(core::oturum().KurumKodu, 0);
    EXPECT_FALSE(QFileInfo::exists(dir.file("2")));
}

TEST_F(Baslangic, SignInWindowStandsInTheMiddleOfTheScreen)
{
    QWidget anaPencere;
    anaPencere.setGeometry(0, 0, 320, 200);
    anaPencere.show();
    Frm_Password p(&anaPencere);
    p.show();
    QApplication::processEvents();
    const QRect ekran = p.screen()->availableGeometry();
    const QPoint orta = p.frameGeometry().center();
    EXPECT_LE(std::abs(orta.x() - ekran.center().x()), 2) << orta.x() << " " << ekran.center().x();
    EXPECT_LE(std::abs(orta.y() - ekran.center().y()), 2) << orta.y() << " " << ekran.center().y();
}

// A data root on a folder that takes no file locks: the start says so
// once, plainly (not as a program error), and opens no window at all, not
// the sign-in either.
TEST_F(Baslangic, AFolderWithoutFileLocksIsSaidOnceAndNothingOpens)
{
    testsupport::KilitsizKlasor kilitsiz(ENOLCK);
    ModalDriver d;
    d.expect(QStringLiteral("Frm_Password"), [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    Frm_Anaform w;
    EXPECT_FALSE(w.baslat());
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(d.seen.contains(QStringLiteral("Frm_Password"))) << qPrintable(d.seen.join(u' '));
    ASSERT_EQ(prompter.count(), 1);
    const auto& m = prompter.last();
    EXPECT_EQ(m.kind, sys::ScriptedPrompter::Kind::Message);
    EXPECT_TRUE(m.text.contains(QStringLiteral("dosya kilitlerini desteklemiyor"))) << qPrintable(m.text);
    EXPECT_FALSE(m.text.contains(QStringLiteral("Form_Load"))) << qPrintable(m.text);
}

namespace {

// A key pressed on a window as the clerk does: on the control that has the
// keyboard (a button answers its access key a moment later).
void tusaBas(QWidget* pencere, Qt::Key tus, Qt::KeyboardModifiers ile = Qt::NoModifier)
{
    QApplication::setActiveWindow(pencere);
    QWidget* odak = pencere->focusWidget() ? pencere->focusWidget() : pencere;
    QTest::keyClick(odak, tus, ile);
}

// How the clerk leaves the sign-in: the key, and the answer to the exit
// question it should bring ("HAYIR" with Enter, preselected; "EVET" with
// Alt+E), or no question at all.
enum class Soru { Yok, Hayir, Evet };
struct GiristenCikis {
    const char* ne;
    Qt::Key tus;
    Qt::KeyboardModifiers ile;
    Soru soru;
};
constexpr GiristenCikis kCikisK_Hayir{"Alt+K, HAYIR", Qt::Key_K, Qt::AltModifier, Soru::Hayir};
constexpr GiristenCikis kCikisK_Evet{"Alt+K, EVET", Qt::Key_K, Qt::AltModifier, Soru::Evet};
constexpr GiristenCikis kEscape_Hayir{"Escape, HAYIR", Qt::Key_Escape, Qt::NoModifier, Soru::Hayir};
constexpr GiristenCikis kEscape_Evet{"Escape, EVET", Qt::Key_Escape, Qt::NoModifier, Soru::Evet};
constexpr GiristenCikis kEscape{"Escape", Qt::Key_Escape, Qt::NoModifier, Soru::Yok};

// Presses the key on the sign-in and answers the exit question as the case
// says. A question the case does not expect is answered "EVET", so that the
// window closes and the test goes on to report it. True when the sign-in is
// still open afterwards.
bool giristenCik(QWidget* giris, const GiristenCikis& c, bool* soruldu)
{
    ModalDriver soru;
    soru.expect(QStringLiteral("Frm_Cikis"), [&](QWidget* w) {
        const bool evet = c.soru != Soru::Hayir;
        tusaBas(w, evet ? Qt::Key_E : Qt::Key_Return, evet ? Qt::AltModifier : Qt::NoModifier);
    });
    tusaBas(giris, c.tus, c.ile);
    // Waited for as long as it may take; what came of it is read after.
    if (c.soru == Soru::Yok)
        (void)QTest::qWaitFor([&] { return !giris->isVisible() || soru.done(); }, 1000);
    else
        (void)QTest::qWaitFor([&] { return soru.done(); }, 2000);
    *soruldu = soru.done();
    (void)QTest::qWaitFor([&] { return !giris->isVisible(); }, c.soru == Soru::Hayir ? 200 : 2000);
    return giris->isVisible();
}

void girisYaz(QWidget* w, const char* ad, const char* sifre)
{
    auto* p = static_cast<Frm_Password*>(w);
    p->Txt_UserName->setText(QString::fromUtf8(ad));
    p->Txt_Password->setText(QString::fromUtf8(sifre));
    p->Cmd_Ok_Click();
}

}  // namespace

// The sign-in at the program's start: "Çı&kış" (Alt+K) and Escape ask
// whether to leave the program; "HAYIR" keeps the clerk on the sign-in (who
// then signs in), "EVET" ends the start.
TEST_F(Baslangic, LeavingTheSignInAtTheStartAsksAndNoKeepsTheClerkThere)
{
    oturumAc(true);
    ender.setThrows(false);
    for (const GiristenCikis& c : {kCikisK_Hayir, kCikisK_Evet, kEscape_Hayir, kEscape_Evet}) {
        SCOPED_TRACE(c.ne);
        bool soruldu = false;
        bool acikKaldi = false;
        ModalDriver d;
        d.expect(QStringLiteral("Frm_Password"), [&](QWidget* w) {
            acikKaldi = giristenCik(w, c, &soruldu);
            if (acikKaldi)
                girisYaz(w, "ali", "1");
        });
        d.expect(QStringLiteral("Frm_KurumListesi"),
                 [](QWidget* w) { static_cast<Frm_KurumListesi*>(w)->cmdTamam_Click(); });
        Frm_Anaform w;
        const bool basladi = w.baslat();
        EXPECT_TRUE(soruldu);
        EXPECT_EQ(acikKaldi, c.soru == Soru::Hayir);
        EXPECT_EQ(basladi, c.soru == Soru::Hayir);
        EXPECT_FALSE(ender.ended());
    }
}

// "Kullanıcı Değiştir": "Çı&kış" asks; "HAYIR" keeps the clerk on the
// sign-in, "EVET" ends the program. Escape gives the change up without a
// question, on the sign-in and on the institution list after it: the main
// window goes on with the user, rights and institution it had.
TEST_F(Baslangic, GivingUpAChangeOfUserGoesBackToTheMainWindowAsItWas)
{
    oturumAc(true);
    {
        QHash<QString, Tick> t;
        for (const auto& r : firstUserRows("x", "y"))
            t.insert(r.Usr_ProgramID, {true, false});
        ASSERT_TRUE(store().kullaniciKaydet(QString(), "veli", rowsForSave("veli", hashPassword("2"), t)));
    }
    core::oturum().KurumKodu = 1;
    core::oturum().KurumAdi = QStringLiteral("Merkez");
    const core::Oturum once = core::oturum();
    ender.setThrows(false);
    Frm_Anaform w;
    w.show();
    const QString baslik = w.windowTitle();
    struct Durum {
        GiristenCikis cikis;
        bool listeye;   // signed in as veli first, then left the institution list by Escape
        bool acikKalir;
        bool biter;
    };
    const Durum durumlar[] = {
        {kCikisK_Hayir, false, true, false},
        {kCikisK_Evet, false, false, true},
        {kEscape, false, false, false},
        {kEscape, true, false, false},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(std::string(c.cikis.ne) + (c.listeye ? " on the institution list" : ""));
        bool soruldu = false;
        bool acikKaldi = false;
        const int bitis = ender.count();
        ModalDriver d;
        d.expect(QStringLiteral("Frm_Password"), [&](QWidget* g) {
            if (c.listeye) {
                girisYaz(g, "veli", "2");
                return;
            }
            acikKaldi = giristenCik(g, c.cikis, &soruldu);
            // Kept on the sign-in: the clerk gives the change up.
            if (acikKaldi) {
                bool ikinci = false;
                EXPECT_FALSE(giristenCik(g, kEscape, &ikinci));
                EXPECT_FALSE(ikinci);
            }
        });
        if (c.listeye)
            d.expect(QStringLiteral("Frm_KurumListesi"), [&](QWidget* l) {
                EXPECT_EQ(core::oturum().KullaniciAdi, QStringLiteral("veli"));
                EXPECT_FALSE(giristenCik(l, c.cikis, &soruldu));
            });
        w.Mnu_Kullanici_degistir_Click();
        EXPECT_TRUE(d.done());
        EXPECT_EQ(soruldu, c.cikis.soru != Soru::Yok);
        EXPECT_EQ(acikKaldi, c.acikKalir);
        EXPECT_EQ(ender.count() > bitis, c.biter);
        if (c.biter)
            continue;
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.windowTitle(), baslik);
        EXPECT_EQ(core::oturum().KullaniciAdi, once.KullaniciAdi);
        EXPECT_EQ(core::oturum().YazmaYetkileri, once.YazmaYetkileri);
        EXPECT_EQ(core::oturum().OgretimYili, once.OgretimYili);
        EXPECT_EQ(core::oturum().KurumKodu, 1);
        EXPECT_EQ(core::oturum().KurumAdi, QStringLiteral("Merkez"));
    }
}
