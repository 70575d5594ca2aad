#pragma once
// The common error box and the error policy of every command.
//
// A step that fails shows the common error box ("Genel HATA", OK and
// Cancel). What OK means is fixed per procedure: run the step again, leave
// the procedure, or go on with the next statement. Cancel, and a box raised
// without the continue flag, abandon the current operation: IslemIptal is
// thrown, the command's transaction rolls back on the way out and the screen
// or menu that started the command catches it and stays as it was. An error
// never ends the program.
//
//   core::KorunanAdim("OdaKaydet", core::HataSonrasi::TekrarDene, [&] { ... });
//
// The boxes go through the Prompter seam (platform/sys/Prompter.h).

#include <QString>
#include <exception>
#include <functional>

namespace core {

// The current operation was abandoned after an error box; carries what the
// box showed. Screens catch it where a command starts.
class IslemIptal : public std::exception {
public:
    IslemIptal(QString etiket, qint64 numara, QString aciklama);
    const QString& etiket() const { return etiket_; }
    qint64 numara() const { return numara_; }
    const QString& aciklama() const { return aciklama_; }
    const char* what() const noexcept override { return "islem iptal edildi"; }

private:
    QString etiket_;
    qint64 numara_;
    QString aciklama_;
};

// What OK in the box means for a guarded step.
enum class HataSonrasi {
    TekrarDene,  // run the step again (bounded)
    Birak,       // leave the procedure: the step reports failure
    Devam,       // go on with the next statement: the step reports failure
};

// How many times OK may run a failing step again before the operation is
// abandoned.
constexpr int kEnFazlaTekrar = 3;

// The number and description of a failure, whatever layer raised it.
struct HataBilgisi {
    qint64 numara = 0;
    QString aciklama;
};
HataBilgisi HataBilgisiOku(std::exception_ptr hata);

// The program's name for the box: the constant name of the program
// ("Konaklik"), not the name the executable happens to have.
QString ProgramAdi();

// Shows the common error box. With `devam` and OK it returns; Cancel, or
// any answer without `devam`, throws IslemIptal.
void GenelHata(qint64 numara, const QString& aciklama, const QString& etiket, bool devam = true);

// Runs `adim` under the error policy. True when the step succeeded; false
// when it failed and OK chose to leave or go on. Cancel, or a step still
// failing after kEnFazlaTekrar retries, throws IslemIptal. IslemIptal thrown
// inside the step passes through untouched.
bool KorunanAdim(const QString& etiket, HataSonrasi politika, const std::function<void()>& adim);

// Runs a whole command (a button, a menu node): IslemIptal ends it quietly,
// any other failure shows the box once and ends it. True when it ran to its
// end.
bool KomutCalistir(const QString& etiket, const std::function<void()>& komut);

// --- The older error interpreter and its message routine.

struct HataYorumu {
    QString metin;
    QString baslik;  // already in proper case
    int bipSayisi = 0;
    bool calismaAlaniniKapat = false;  // 3024
};
// The Turkish problem-and-advice text of an error number ("" text for 0).
HataYorumu HataYorumlaMetni(qint64 numara, const QString& satir, const QString& aciklama,
                            const QString& calismaKlasoru = QString());
// Shows it (beeps, then an OK box); 3024 also closes every database.
// Number 0 shows nothing. (Defined with the database routines.)
void HataYorumla(qint64 numara, const QString& satir, const QString& aciklama);
// Beeps `bip` times, then shows the box; the title is put in proper case.
void MesajBip(const QString& metin, int dugmeler, QString& baslik, int bip);

// Hourglass around long work.
void BeklemeBasla();
void BeklemeBitir();

// Kept for callers that ask whether to arm their trap: always true.
inline bool HataYakalamaAcik() { return true; }

}  // namespace core
