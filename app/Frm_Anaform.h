#pragma once
// The main window: nine menu categories with their trees, five shortcut
// labels, the year and archive menus, the menu-bar commands and the status
// bar. A click (or Enter) on a tree node runs the menu dispatch.

#include "app/Shortcuts.h"

#include <QMainWindow>
#include <array>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace app {

class Frm_Password;

class ShortcutLabel;
struct DispatchRow;

class Frm_Anaform : public QMainWindow {
    Q_OBJECT
public:
    explicit Frm_Anaform(QWidget* parent = nullptr);
    ~Frm_Anaform() override;

    // The load: status bar, sign-in (with the institution list), year menu,
    // archive mode, version. False when the user gave up the sign-in.
    bool baslat();

    // --- Menu trees
    void Label1_Click(int index);
    void RenkBelirle(int category);
    void Treeview1_Click(int index);
    void kategoriyeGir(int category) { if (!AgacModu) Label1_Click(category); }
    // A category's access key: its tree, with the keyboard in it, whatever
    // category or mode the window was in.
    void kategoriyeGec(int category);
    bool selectNode(const QString& key);          // selects the node in its tree
    void KisaYollariYukle();
    void KisaYollariSakla();
    void KisaYolaBirak(int label, const QString& key);   // a node dropped on a label
    void KisaYoluSil(int label);
    void Lbl_KisaYol_Click(int label);

    // --- Year and archive
    void Menude_Yillar_Olustur();
    void Mnu_Ders_Yili_Click(int index);
    void A_Arsivi_Click();
    void Normal_Arsiv_Click();

    // --- Commands
    void Mnu_Kullanici_degistir_Click();
    void Img_Yedekle_Click();
    void Mnu_Yedeleri_Geriye_Yukle_Click();
    void Image2_Click();
    bool cikisSor();                       // the exit question; true when the program ends
    void durumCubugunuYenile();            // panels 4 and 5
    void tarihSaatiGoster();               // panels 1 to 3, from the clock

    // --- What tests and the dispatch look at
    bool AgacModu = false;
    int AktifKategori = 0;
    int FareKategorisi = -1;
    bool IlkGiris = false;
    // The nine categories: pressed by the mouse as labels, by their access
    // keys as buttons (see kategoriyeGec).
    std::array<QPushButton*, 9> Label1{};
    std::array<QTreeWidget*, 9> Treeview1{};
    std::array<ShortcutLabel*, kShortcutCount> Lbl_KisaYol{};
    std::array<QLabel*, 5> StatusBar1{};
    QLabel* Lbl_Kurum = nullptr;
    QLabel* Lbl_Versiyon = nullptr;
    QLabel* Arsivtur = nullptr;
    QLabel* Label3 = nullptr;
    QStackedWidget* agaclar = nullptr;
    QWidget* Text2 = nullptr;               // focus holder while the labels are browsed
    QMenu* Yil_sec = nullptr;
    QList<QAction*> Mnu_Ders_Yili;
    QAction* Normal_Arsiv = nullptr;
    QAction* A_Arsivi = nullptr;
    QAction* Mnu_Kullanici_degistir = nullptr;
    QMenu* ozelIslemler = nullptr;
    QTimer* Saat = nullptr;                 // keeps the date and time panels current

    static QString surum();                 // "major.minor.revision"
    // What a menu entry says of a document it cannot find: its name and the
    // folders it is looked for in.
    static QString belgeYokMetni(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void arayuzuKur();
    void menuleriKur();
    void MenuAgaclariniOlustur();
    void ilkEtkinlesme();
    // How a sign-in with its institution list ended.
    enum class GirisSonucu { Girildi, Vazgecildi, Cikildi };
    GirisSonucu girisYap(Frm_Password& giris);
    void calistir(const DispatchRow& row, const QString& caption);
    // After a screen closed: the main window active, the focus on the menu
    // node `key` (on the category labels without a node).
    void klavyeyiGeriAl(const QString& key);
    void programiBitir();
    bool s2YazmaVarmi();
    void disProgram(int which, const QStringList& args, bool wait);
    // Opens a document of the program folder; a missing one is named, with
    // the folders it is looked for in.
    void belgeAc(const QString& name);
    void devamsizlikAktarimi();
    bool baslatmaKontrolu(const QString& folder, const QStringList& files, bool programVar);
    void guncelle(bool cd);

    QLabel* Image7 = nullptr;   // marker of the entered category
    int popupLabel_ = -1;
    // The time stamp of the last mouse press on a menu tree or a shortcut
    // label: the click that opens a screen, for the double-click guard.
    quint64 sonBasma_ = 0;
};

}  // namespace app
