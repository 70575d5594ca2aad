// A question that deletes, overwrites or drops data preselects "Hayır": the
// questions of the program as their screens ask them, each in the real box
// and through the scripted prompter the screen tests use; the questions whose
// "Evet" keeps or saves data keep "Evet" preselected.

#include <gtest/gtest.h>

#include <QPushButton>

#include "FormsTestSupport.h"
#include "platform/forms/MessageBox.h"
#include "platform/sys/ScriptedPrompter.h"

namespace {

// One question as its screen asks it. The tests feed the same record to the real box and to
// `sys::msgBox`, so both are checked against one wording and one style.
struct Soru {
    // Used only to label a failing expectation. It is never handed to the box or the prompter, so
    // the preselection can't depend on which screen asks.
    const char* yer;   // the screen asking
    // The wording can decide the preselection by itself. "Seçilen öğrenci silinecektir. ..." and
    // "Seçilen öğrenci arşive gönderilecektir. ..." are both asked with plain `vbYesNo` and the
    // same title, yet the first must preselect "Hayır" and the second "Evet". Copy texts exactly
    // as the screens give them, since a reworded entry tests a different question.
    QString metin;
    // Button set, optional icon and optional default button, or'ed together. Many deleting
    // questions name no default button. They are the cases where the style alone would leave the
    // first button preselected.
    int stil;          // as the screen gives it
};

// Returns the answer whose button is the default one in a real `MessageBox`. The box is built but
// never shown, so no key press or event loop is involved and the result is the preselection set up
// by the constructor.
int onSecilen(const Soru& s)
{
    // The title is the same for every question, which leaves the text and the style as the only
    // inputs that differ between entries.
    forms::MessageBox box({s.metin, QStringLiteral("Dikkat"), s.stil, nullptr});
    // Only the button part of the style counts here. `vbYesNo | vbCritical`, for example, is
    // looked up as `vbYesNo`, giving the answers whose buttons may be in the box.
    const QList<int> cevaplar = sys::buttonAnswers(sys::styleButtons(s.stil));
    for (int c : cevaplar)
        if (box.buttonFor(c) && box.buttonFor(c)->isDefault())
            return c;
    // No default button was found. 0 is not the answer of a button, so the caller's comparison
    // fails instead of taking a box without a preselection for a valid one.
    return 0;
}

// Names no default button, so by style alone the first one, "Evet", is preselected. An entry of
// the deleting list that uses it bare expects "Hayır" all the same.
const int kYN = sys::vbYesNo | sys::vbQuestion;

// Every question of the program whose "Evet" (or "Tamam") deletes,
// overwrites or drops data.
const Soru kSilenler[] = {
    {"frm_sabit_bilgiler Sil", QStringLiteral("Silme işlemine devam etmek istiyormusunuz ?"), kYN},
    {"frm_sabit_bilgiler devamsızlık türü",
     QStringLiteral("Aktif seneye ait öğrenci devamsızlıkları silinecektir\r\nDevam etmek istiyormusunuz ?"), sys::vbYesNo},
    {"frm_sabit_bilgiler tam gün/yarım gün",
     QStringLiteral("Devamsızlıkları Tam Gün Olarak Girmek İstiyorum seçeneğini\r\nişaretlediniz. Daha önce girdiğiniz sabah "
                    "ve öğle devamsızlıklarını\r\ntam gün devamsızlığa çevirmek için Tamam butonunu tıklayınız."),
     sys::vbOKCancel | sys::vbExclamation | sys::vbDefaultButton2},
    {"frmTopluDevamsizlikIptali",
     QStringLiteral("Belirtilen Öğrencilerin Belirtilen Tarih Aralığındaki Devamsızlıkları Silinecektir!...\r\nDevam etmek "
                    "istiyormusunuz ?"),
     sys::vbYesNo},
    {"Frm_Devam_Toplu_Ogr_Giris satır", QStringLiteral("Bu satırı silmek istediğinizden emin misiniz?"),
     sys::vbOKCancel | sys::vbExclamation | sys::vbDefaultButton2},
    {"Frm_Veliye_Devamsizlik_Mektubu standart metin",
     QStringLiteral("Sizin yazdığınız metin silinip stardart metin yazılacaktır!Onaylıyor musunuz?"), sys::vbYesNo},
    {"Frm_Kullanici_Sifre satır", QStringLiteral("< ali > Kullanıcı tanımını silmek istiyor musunuz?"),
     sys::vbYesNo | sys::vbExclamation},
    {"frm_oda_tanimlama, Frm_etudyerleri, nöbet ekranları", QStringLiteral("Silmek istediğinizden emin misiniz ?"), kYN},
    {"Frm_Yeni_Oda bina", QStringLiteral("A nolu binayı silmek istediğinize emin misiniz?"), kYN},
    {"Frm_Yeni_Oda anahtar", QStringLiteral(" Degistirmek istediğiniz bilgiyi diğer tüm bilgilerde de degiştirmek "
                                            "istediğinize eminmisiniz."),
     sys::vbOKCancel | sys::vbQuestion | sys::vbDefaultButton2},
    {"frmTopluOdemeGirisi çeşit",
     QStringLiteral("3 öğrencinin girilen Pansiyon tutarı kaydedilmedi. Ödeme çeşidi değiştirilirse bu tutarlar kaybolacak. "
                    "Devam edilsin mi?"),
     kYN},
    {"frmTopluOdemeGirisi işaretsiz",
     QStringLiteral("İşaretli olmayan 2 öğrencinin değiştirilen tutarı kaydedilmeyecek. Yalnız işaretli öğrenciler "
                    "kaydedilsin mi?"),
     kYN | sys::vbDefaultButton2},
    {"Frm_Nobet_Bilgi_Giris", QStringLiteral("SEÇİLEN KAYDI SİLMEK İSTEDİĞİNİZE EMİN MİSİNİZ?"), kYN},
    {"Frm_Gorevli_Bilgi_Grs", QStringLiteral("Görevliyi silmek istediğinize emin misiniz?"), kYN},
    {"frm_Okul_tanimlama", QStringLiteral("3 No'lu kaydı silmek istediğinizden emin misiniz?"), sys::vbYesNo},
    {"FotografPaneli", QStringLiteral("Öğrencinin fotoğrafını gerçekten silmek istiyor musunuz?"), kYN},
    {"Frm_Zimmet_Islemleri malzeme",
     QStringLiteral("Silinecek malzemelerin öğrenciler üzerine zimmeti varsa kalkacaktır.\r\nSilme işlemine devam etmek "
                    "istiyor musunuz?"),
     sys::vbYesNo | sys::vbCritical},
    {"öğrenci silme", QStringLiteral("Seçilen öğrenci silinecektir. İşleme devam edilsin mi?"), sys::vbYesNo},
    {"frm_yil_aktarimi", QStringLiteral("/veri/2027-2028 yılında KONAKLIK.mdb bulundu.\r\nDevam etmek isterseniz bu "
                                        "database sıfırlanacak ve aktarım yapılacaktır."),
     sys::vbYesNo | sys::vbCritical},
    {"frmBakim", QStringLiteral("2026-2027 Yılına Ait KONAKLIK.MDB Dosyasında Bozukluk Bulunmuştur. Bu Dosyayı Yedeklerden "
                                "Geriye Yüklemek İstermisiniz ?"),
     sys::vbYesNo | sys::vbExclamation},
    {"eskisinden aktarma", QStringLiteral(" ÇALIŞILAN YIL İÇERİSİNDE SABİT BİLGİLERİNİZ BULUNMAKTADIR. SABİT BİLGİLERİ "
                                          "AKTARMAYA DEVAM ETMEK İSTİYORMUSUNUZ."),
     kYN | sys::vbDefaultButton2},
    {"frm_serbest_liste_dizayn", QStringLiteral("Bu Listeyi Gerçekten Silmek İstiyor musunuz?'"), kYN},
    {"rapor dışa aktarma", QStringLiteral("/belgeler/Liste.pdf zaten var. Üzerine yazılsın mı?"),
     kYN | sys::vbDefaultButton2},
    {"Frm_Ogrenci_Kayit_Excel", QStringLiteral("ÖĞRENCİ ADI = Ali\n\n\nKaldırmak İstediğinize Emin misiniz?"),
     sys::vbYesNo | sys::vbDefaultButton2},
};

// Questions whose "Evet" keeps or saves: their preselection stays as given.
const Soru kKoruyanlar[] = {
    {"kapanış sorusu", QStringLiteral("Değişiklikler kaydedilsin mi?"), sys::vbYesNoCancel | sys::vbQuestion},
    {"frmOdaDegistirme", QStringLiteral("Yaptığınız değişiklikler kayıt edilsin mi?"), kYN},
    {"frm_nobet_yerleri_tanimlama", QStringLiteral("Bilgilerinizi KAYDETMEK istiyor musunuz?"),
     sys::vbYesNo | sys::vbInformation},
    {"ArsivIslemi", QStringLiteral("Seçilen öğrenci arşive gönderilecektir. İşleme devam edilsin mi?"), sys::vbYesNo},
    {"Frm_Anaform güncelleme", QStringLiteral("Programınızı GÜNCELLEMEK istiyor musunuz?"), kYN},
    {"frmyedekac disket", QStringLiteral("DİSKET SÜRÜCÜNÜZE 1 NOLU DİSKETİ TAKINIZ.\r\nYEDEKLERİ GERİ ALMAYI İPTAL İÇİN "
                                         "'İPTAL' BUTONUNA BASABİLİRSİNİZ "),
     sys::vbOKCancel},
    {"frm_sabit_bilgiler kalınacak yıl", QStringLiteral("Maximum kalınacak yılı boş geçtiniz. Boş geçerseniz Sıfır "
                                                        "atanacaktır. Kabul ediyormusunuz ?"),
     kYN},
    // "Silah", "basil": not a word of deleting.
    {"benzer kelime", QStringLiteral("Silah ruhsatı basılsın mı?"), kYN},
    // The close question of a screen that names "İptal" itself stays so.
    {"Frm_devamsizform", QStringLiteral("Silinen günler kaydedilsin mi?"),
     sys::vbYesNoCancel | sys::vbQuestion | sys::vbDefaultButton3},
};

// No prompter installed for a scope: the process's own answers apply.
struct KimseYok {
    // Installing null hands back the prompter that was there, which is kept for the destructor.
    sys::Prompter* once = sys::setPrompter(nullptr);
    // Puts the earlier prompter back even when a test leaves its scope early, so later tests don't
    // run without theirs.
    ~KimseYok() { sys::setPrompter(once); }
};

}  // namespace

// Checks each deleting question three ways: in the real box, through a scripted prompter and with
// no prompter at all. The three have to agree, otherwise a screen test could pass with an answer
// that Enter would not give in the program.
TEST(DropQuestion, EveryQuestionThatDropsDataPreselectsNo)
{
    for (const Soru& s : kSilenler) {
        // The answer that keeps the data depends on the button set. `vbOKCancel | vbExclamation |
        // vbDefaultButton2` reduces to `vbOKCancel` and expects `vbCancel`; `vbYesNo | vbCritical`
        // reduces to `vbYesNo` and expects `vbNo`. An entry with a third button set would need its
        // own case here.
        const int beklenen = sys::styleButtons(s.stil) == sys::vbOKCancel ? sys::vbCancel : sys::vbNo;
        EXPECT_EQ(onSecilen(s), beklenen) << s.yer;
        // The screen tests' prompter: Enter pressed at once keeps the data.
        sys::ScriptedPrompter p;
        // A new prompter for each question, so `last()` below can only be the question just asked.
        sys::ScopedPrompter use(sys::setPrompter, p);
        // No answer was queued with `answerMessage`, so what comes back is the preselected one.
        EXPECT_EQ(sys::msgBox(s.metin, s.stil, QStringLiteral("Dikkat")), beklenen) << s.yer;
        // Counted from 1. Both button sets in this list have two buttons with the refusing one
        // second, so 2 fits "Hayır" and "İptal" alike.
        EXPECT_EQ(p.last().defaultButton, 2) << s.yer;
    }
    // Nobody to ask (a run without windows, a test that installed no
    // prompter): the answer Enter gives keeps the data too.
    const KimseYok kimseYok;
    for (const Soru& s : kSilenler) {
        const int beklenen = sys::styleButtons(s.stil) == sys::vbOKCancel ? sys::vbCancel : sys::vbNo;
        EXPECT_EQ(sys::msgBox(s.metin, s.stil, QStringLiteral("Dikkat")), beklenen) << s.yer;
    }
}

// The counterpart that keeps the word matching from reaching too far. The expected values come
// from the style alone, so an entry fails as soon as its text changes the preselection.
TEST(DropQuestion, QuestionsThatKeepOrSaveKeepTheirPreselection)
{
    for (const Soru& s : kKoruyanlar) {
        // Bare `kYN` gives "Evet" here, while `vbYesNoCancel | vbQuestion | vbDefaultButton3`
        // gives "İptal", although that text contains "Silinen".
        EXPECT_EQ(onSecilen(s), sys::defaultAnswer(s.stil)) << s.yer;
        sys::ScriptedPrompter p;
        sys::ScopedPrompter use(sys::setPrompter, p);
        EXPECT_EQ(sys::msgBox(s.metin, s.stil, QStringLiteral("Dikkat")), sys::defaultAnswer(s.stil)) << s.yer;
        // Compared with the button the style names and not with a fixed number, because this list
        // mixes styles with and without a named default.
        EXPECT_EQ(p.last().defaultButton, sys::styleDefaultButton(s.stil)) << s.yer;
    }
    const KimseYok kimseYok;
    for (const Soru& s : kKoruyanlar)
        EXPECT_EQ(sys::msgBox(s.metin, s.stil, QStringLiteral("Dikkat")), sys::defaultAnswer(s.stil)) << s.yer;
}

// Enter in the real box answers "Hayır" to a delete question.
TEST(DropQuestion, EnterInTheBoxKeepsTheData)
{
    // Has to be set up before the question is asked, because `msgBox` returns only once the box is
    // answered. The key goes to the box and not to a button, so the default button is what turns
    // Enter into an answer.
    formstest::whenModal<forms::MessageBox>([](forms::MessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    // The style names no default button. `vbNo` can therefore only come from the wording; by style
    // alone Enter would answer "Evet".
    EXPECT_EQ(forms::msgBox(nullptr, QStringLiteral("Silmek istediğinizden emin misiniz ?"), sys::vbYesNo | sys::vbQuestion),
              sys::vbNo);
}
