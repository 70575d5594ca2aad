/*
 * Holds the fixed menu tree as one constant table and answers lookups on it by key. Each node
 * names its parent by key, not by pointer, so the hierarchy exists only through findMenuNode,
 * which builds its index from the table on first use. menuPath climbs those parent keys from a
 * node to its top-level ancestor and takes the category caption from categoryCaption through the
 * node's tree number. Nothing here changes after the index is built, so the pointers and the span
 * handed out stay valid while the program runs.
 */
#include "app/MenuTree.h"

#include <QHash>
#include <QStringList>

namespace app {
namespace {

// The nine trees, each in the order its nodes are added. A child is added
// under its parent's key, so L31 (added after L30) still shows as the last
// child of "Öğrenci Belgeleri".
constexpr MenuNode kNodes[] = {
    {0, u"", u"1_S0", u"Sabit Bilgiler", u""},
    {0, u"1_S0", u"S1", u"Sabit Bilgiler", u""},
    {0, u"1_S0", u"S2", u"Kullanıcı Belirleme", u"yaprak"},
    {0, u"1_S0", u"S3", u"Takvim", u"yaprak"},
    {0, u"", u"1_T0", u"Konaklik Bilgileri Tanımlama", u""},
    {0, u"1_T0", u"T1", u"Okul Tanımlama", u"yaprak"},
    {0, u"1_T0", u"T6", u"Okul Bölüm Tanımlama", u"yaprak"},
    {0, u"1_T0", u"T2", u"Bina / Kat / Oda Tanımlama", u"yaprak"},
    {0, u"1_T0", u"T4", u"Görev Yerleri Tanımlama", u"yaprak"},
    {0, u"1_T0", u"T5", u"Nöbet Yerleri Tanımlama", u"yaprak"},
    {0, u"1_T0", u"T7", u"Odada Kalacak Öğrenci Cinsiyeti Belirleme", u"yaprak"},
    {1, u"", u"1_G0", u"Öğrenci Bilgi Girişleri", u""},
    {1, u"1_G0", u"G1", u"Öğrenci Giriş İşlemleri", u"yaprak"},
    {1, u"1_G0", u"G2", u"Hızlı Öğrenci Giriş İşlemleri", u"yaprak"},
    {1, u"1_G0", u"G3", u"Odalardaki Öğrencilerin Belirlenmesi", u"yaprak"},
    {1, u"1_G0", u"G4", u"Etütlerdeki Öğrencilerin Belirlenmesi", u"yaprak"},
    {1, u"1_G0", u"G5", u"Eşya Teslim Alma ve Verme İşlemleri", u"yaprak"},
    {1, u"1_G0", u"G8", u"Öğrenci Oda Bilgisi Değiştirme", u"yaprak"},
    {1, u"1_G0", u"G9", u"Toplu Sınıf Bilgisi Değişikliği", u"yaprak"},
    {1, u"1_G0", u"G10", u"Katlarda Kalan Öğrenci Bilgileri", u"yaprak"},
    {1, u"", u"1_G1", u"Personel Bilgi Girişi", u""},
    {1, u"1_G1", u"G6", u"Öğretmen / Görevli Giriş İşlemleri", u"yaprak"},
    {1, u"1_G1", u"G7", u"Hızlı Öğretmen / Görevli Giriş İşlemleri", u"yaprak"},
    {2, u"", u"P1", u"Nöbet Bilgi Girişi", u"yaprak"},
    {2, u"", u"P7", u"Hızlı Nöbet Bilgi Girişi", u"yaprak"},
    {2, u"", u"P3", u"Nöbet Listesi", u"yaprak"},
    {2, u"", u"P4", u"Toplu Öğrenci Bilgi İşleme", u"yaprak"},
    {2, u"", u"P5", u"Aylık Nöbetçi Öğretmen Listesi", u"yaprak"},
    {2, u"", u"P6", u"Aylık Nöbetçi Belletmen Listesi", u"yaprak"},
    {2, u"", u"P8", u"Aylık Nöbetçi Öğrenci Listesi", u"yaprak"},
    {2, u"", u"P9", u"Toplu Ödeme Girişi (Bordroda Çıkan Ödemeler)", u"yaprak"},
    {2, u"", u"P10", u"Evci Öğrenci İzin Takibi", u"yaprak"},
    {3, u"", u"1_D0", u"Öğrenci Devamsızlık Bilgi Girişi", u""},
    {3, u"1_D0", u"D1", u"Öğrenci Bazında Devamsızlık Girişi", u"yaprak"},
    {3, u"1_D0", u"D9", u"Devamsızlık Girişi", u"yaprak"},
    {3, u"1_D0", u"D2", u"Devamsızlık Kodu Bazında Toplu Giriş", u"yaprak"},
    {3, u"1_D0", u"D3", u"Gün Bazında Devamsızlık Girişi", u"yaprak"},
    {3, u"1_D0", u"D12", u"Etüt Devamsızlık Girişi", u"yaprak"},
    {3, u"", u"1_D1", u"Öğrenci Devamsızlık Listeleri", u""},
    {3, u"1_D1", u"D4", u"İki Tarih Arası Devamsızlık Listesi", u"yaprak"},
    {3, u"1_D1", u"D5", u"Toplam Devamsızlık Listesi", u"yaprak"},
    {3, u"1_D1", u"D10", u"Sınıf Devamsızlık Listesi", u"yaprak"},
    {3, u"1_D1", u"D6", u"Günlük Yoklama Fişi", u"yaprak"},
    {3, u"1_D1", u"D7", u"Aylık Devamsızlık Listesi", u"yaprak"},
    {3, u"1_D1", u"D8", u"Veliye Devamsizlik Mektubu Yollanması", u"yaprak"},
    {3, u"1_D1", u"D11", u"Yıllık Devamsızlık Listesi", u"yaprak"},
    {3, u"1_D1", u"D16", u"İki Tarih Arası Etüt Devamsızlık Listesi", u"yaprak"},
    {3, u"1_D1", u"D13", u"Etüt Yoklama Fişi", u"yaprak"},
    {3, u"1_D1", u"D14", u"Etüt Devamsızlık Listesi", u"yaprak"},
    {3, u"1_D1", u"D15", u"Veliye Etüt Devamsizlik Mektubu Yollanması", u"yaprak"},
    {4, u"", u"1_L0", u"Bina / Oda Listeleri", u""},
    {4, u"1_L0", u"L1", u"Oda Bazında Öğrenci Listesi", u"yaprak"},
    {4, u"1_L0", u"L2", u"Bina / Oda Kapasite Listesi", u"yaprak"},
    {4, u"1_L0", u"L3", u"Ranza Kimlik Kartı Basımı", u"yaprak"},
    {4, u"1_L0", u"L4", u"Dolap Kartı Basımı", u"yaprak"},
    {4, u"", u"1_L1", u"Öğrenci Belgeleri", u""},
    {4, u"1_L1", u"L5", u"Öğrenci Belgesi", u"yaprak"},
    {4, u"1_L1", u"L6", u"Öğrenci Bordrosu", u"yaprak"},
    {4, u"1_L1", u"L32", u"Öğrenci Bordrosu(Yeni Yönetmelik)", u"yaprak"},
    {4, u"1_L1", u"L7", u"Öğrenci Hasta Sevk Kağıdı", u"yaprak"},
    {4, u"1_L1", u"L8", u"Kaçak Öğrenci İçin Yazı Alımı", u"yaprak"},
    {4, u"1_L1", u"L15", u"Evci Çıkma İçin Veli Dilekçesi", u"yaprak"},
    {4, u"1_L1", u"L25", u"Öğrenci Kütük Defteri", u"yaprak"},
    {4, u"1_L1", u"L26", u"Öğrenci Kayıt Zarfı", u"yaprak"},
    {4, u"1_L1", u"L27", u"İzin Takip Formu", u"yaprak"},
    {4, u"1_L1", u"L28", u"Barınanlara Ait Kimlik Bildirme Belgesi", u"yaprak"},
    {4, u"1_L1", u"L29", u"Konutta Kalanlara Ait Kimlik Bildirme Belgesi", u"yaprak"},
    {4, u"", u"1_L2", u"Öğrenci Konaklik Durum Listeleri", u""},
    {4, u"1_L2", u"L9", u"Evci Öğrenci Listesi", u"yaprak"},
    {4, u"1_L2", u"L10", u"Dersaneye Giden Öğrenciler Listesi", u"yaprak"},
    {4, u"1_L2", u"L35", u"Dersane İzin Formu Listesi", u"yaprak"},
    {4, u"1_L2", u"L11", u"Paralı Yemek Yiyen Öğrenci Listesi", u"yaprak"},
    {4, u"1_L2", u"L12", u"Parasız Yemek Yiyen Öğrenci Listesi", u"yaprak"},
    {4, u"1_L2", u"L13", u"Para Yardımı Alan Öğrenciler Listesi", u"yaprak"},
    {4, u"1_L2", u"L14", u"Konaklik Durumuna Göre Öğrenci Listesi", u"yaprak"},
    {4, u"1_L2", u"L19", u"Okul Bölümlerine Göre Öğrenci Listesi", u"yaprak"},
    {4, u"1_L2", u"L16", u"Günlük Yemek Tabela Yoklaması", u"yaprak"},
    {4, u"1_L2", u"L21", u"Öğrenci Listesi", u"yaprak"},
    {4, u"1_L2", u"L22", u"Yatılı Öğrenci Bilgi Formu", u"yaprak"},
    {4, u"1_L2", u"L23", u"Yatılı Öğrenci Kimlik ve İzin Kartı", u"yaprak"},
    {4, u"1_L2", u"L24", u"Etüt Listesi", u"yaprak"},
    {4, u"1_L2", u"L30", u"Sınıflara Göre Öğrenci Listesi", u"yaprak"},
    {4, u"1_L1", u"L31", u"Sınıflara Göre Öğrenci Bordro Listesi", u"yaprak"},
    {4, u"1_L2", u"L33", u"Yatılı Öğrenci Yoklama Defteri", u"yaprak"},
    {4, u"1_L2", u"L34", u"Cinsiyete Göre Öğrenci Yoklama Listesi", u"yaprak"},
    {4, u"1_L2", u"L36", u"Yemek Fişi Basımı", u"yaprak"},
    {4, u"", u"1_L3", u"Raporlama", u""},
    {4, u"1_L3", u"L17", u"Serbest Raporlama", u"yaprak"},
    {5, u"", u"YS1", u"Üst Yıla Aktarma", u"yaprak"},
    {6, u"", u"F1", u"Öğrenci Fotoğrafı Tarama", u"yaprak"},
    {6, u"", u"F2", u"Öğrenci Fotoğrafı Basımı", u"yaprak"},
    {7, u"", u"1_O0", u"Dosya İşlemleri", u""},
    {7, u"1_O0", u"O1", u"Yedek Alma İşlemi", u"yaprak"},
    {7, u"1_O0", u"O2", u"Yedek Açma İşlemi", u"yaprak"},
    {7, u"1_O0", u"O3", u"Excelden Öğrenci Bilgisi Alımı", u"yaprak"},
    {7, u"1_O0", u"O9", u"İnternetten Öğrenci Bilgisi Alımı(Lise)", u"yaprak"},
    {7, u"1_O0", u"O10", u"İnternetten Öğrenci Bilgisi Alımı(İlkÖğretim)", u"yaprak"},
    {7, u"1_O0", u"O6", u"Windows'tan Öğrenci Aktarım İşlemi", u"yaprak"},
    {7, u"1_O0", u"O7", u"Devamsızlık Aktarımı", u"yaprak"},
    {7, u"1_O0", u"O11", u"Toplu Arşive Gönderme", u"yaprak"},
    {7, u"1_O0", u"O8", u"Toplu Devamsızlık İptali", u"yaprak"},
    {8, u"", u"1_M0", u"Mesaj İşlemleri", u""},
    {8, u"1_M0", u"M1", u"Mesaj Parametreleri", u"yaprak"},
    {8, u"1_M0", u"M2", u"Veliye Özel Mesaj Yollama", u"yaprak"},
    {8, u"1_M0", u"M3", u"Veliye Devamsızlık Mesajı Yollama", u"yaprak"},
    {8, u"1_M0", u"M4", u"Öğrenciye Doğum Günü Tebrik Mesajı Yollama", u"yaprak"},
    {8, u"1_M0", u"M5", u"Öğrenciye Özel Mesaj Yollama", u"yaprak"},
    {8, u"1_M0", u"M8", u"Gönderilen Mesaj Listesi", u"yaprak"},
};

// Indexed by MenuNode::tree, so the order here must follow the tree numbers in kNodes: the nodes
// with tree 3 belong under "Devamsızlık İşlemleri", the fourth entry. Swapping two captions would
// put whole trees under the wrong heading. A list longer than kCategoryCount does not compile, but
// a shorter one does and leaves null pointers at its end.
constexpr const char16_t* kCategories[kCategoryCount] = {
    u"Sabit Bilgiler",
    u"Öğrenci / Personel Bilgileri",
    u"Konaklik İşlemleri",
    u"Devamsızlık İşlemleri",
    u"Listeler",
    u"Yıl Sonu İşlemleri",
    u"Fotoğraf İşleri",
    u"Özel Servis",
    u"Mesaj İşlemleri",
};

}  // namespace

// The span is a view of the static table, not a copy, so a caller may keep it or pointers to its
// nodes. A parent stands before its children in the table, so one forward pass can build the trees
// and find each parent already made.
std::span<const MenuNode> menuNodes()
{
    return kNodes;
}

// Looks the key up in a hash rather than scanning the table. The pointer returned points into the
// table itself, so it is not the caller's to delete. An empty key gives nullptr too, as no node
// has one.
const MenuNode* findMenuNode(QStringView key)
{
    // Built once, on the first call, and only read afterwards; the language makes this
    // initialization safe when several threads arrive together. The values are addresses of the
    // table's own elements, which is why the loop below takes each node by reference: the address
    // of a loop copy would dangle.
    static const QHash<QString, const MenuNode*> byKey = [] {
        QHash<QString, const MenuNode*> h;
        // Keys must be unique across all nine trees, not just within one. insert replaces an
        // earlier entry, so of two nodes with the same key only the later one could be found.
        for (const MenuNode& n : kNodes)
            h.insert(QString::fromUtf16(n.key), &n);
        return h;
    }();
    // The hash is keyed by QString, so the view is turned into one for the lookup.
    return byKey.value(key.toString(), nullptr);
}

// Works from the leaf upwards and prepends each caption, so the parts end up in reading order
// without a reversal. For "L31" it gives "Listeler › Öğrenci Belgeleri › Sınıflara Göre Öğrenci
// Bordro Listesi", and for the top-level node "P1" it gives "Konaklik İşlemleri › Nöbet Bilgi
// Girişi".
QString menuPath(QStringView key)
{
    const MenuNode* n = findMenuNode(key);
    if (!n)
        return {};
    QStringList parts;
    // Each step moves to the parent, and a top-level node ends the climb by setting n to nullptr.
    // For "G6" the first round adds its own caption and moves to "1_G1", and the second adds that
    // group's caption and stops. The table is two levels deep at most, so the limit of 16 rounds
    // matters only if a later edit made parents point at each other; without it such a loop would
    // never end.
    for (int guard = 0; n && guard < 16; ++guard, n = n->parent[0] ? findMenuNode(QStringView(n->parent)) : nullptr) {
        parts.prepend(n->captionText());
        // Only a top-level node adds the category caption, so it is added once and, being
        // prepended last, comes first in the path. A node whose parent key matched no node would
        // end the climb earlier and its path would lack the category.
        if (!n->parent[0])
            parts.prepend(categoryCaption(n->tree));
    }
    return parts.join(QStringLiteral(" › "));
}

QString categoryCaption(int category)
{
    // The range is checked before the array is read, so -1 or 9 gives an empty text instead of a
    // read outside kCategories.
    if (category < 0 || category >= kCategoryCount)
        return {};
    return QString::fromUtf16(kCategories[category]);
}

}  // namespace app
