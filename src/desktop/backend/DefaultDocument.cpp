/*
 * Builds the configuration document as a JSON tree and hands it out as one string. Document() lays
 * down the sections and takes the SDK's texts from Localization(), which turns the Texts table
 * into records and adds two links from the current deployment. DefaultDocument() runs that chain
 * on its first call and returns the same string from then on, so the links are fixed at that
 * moment and a later change of deployment does not reach them.
 */
#include "desktop/backend/DefaultDocument.h"

#include "engine/app/Deployment.h"
#include "engine/io/JsonReader.h"

namespace desktop::backend {
namespace {

using engine::Json;

// One text in the SDK's language columns.
struct Text {
  // The record's key; the members after it are the language columns. Rows of Texts are filled by
  // position, so their order must follow this one. A comma missing between two languages would
  // join both texts in one column, move the later ones up by one and leave zh null.
  const char* code;
  const char* en;
  const char* de;
  const char* fr;
  const char* it;
  // The members jp and sp differ from the ISO 639-1 codes, which are ja and es. Localization()
  // writes the same short names as keys.
  const char* jp;
  const char* ko;
  const char* pt;
  const char* ru;
  const char* sp;
  const char* tr;
  const char* zh;
};

// Long texts are split over adjacent literals, which join with nothing between them, so a space
// before a closing quote belongs to the text: "Wie, " and "steht in" give "Wie, steht in". The
// Japanese pieces break inside a word and so carry no space.
const Text Texts[] = {
    {"gdpr_title", "Your privacy", "Deine Privatsphäre", "Votre vie privée", "La tua privacy",
     "プライバシーについて", "개인정보 보호", "Sua privacidade", "Ваша конфиденциальность", "Tu privacidad",
     "Gizliliğiniz", "您的隐私"},
    {"gdpr_text",
     "We and our partners use data from this device to show adverts and to make the game better. Read how in "
     "our Terms of Use and Privacy Policy.",
     "Wir und unsere Partner nutzen Daten dieses Geräts, um Werbung anzuzeigen und das Spiel zu verbessern. "
     "Wie, "
     "steht in unseren Nutzungsbedingungen und unserer Datenschutzerklärung.",
     "Nos partenaires et nous utilisons les données de cet appareil pour afficher des publicités et "
     "améliorer le "
     "jeu. Découvrez comment dans nos Conditions d'utilisation et notre Politique de confidentialité.",
     "Noi e i nostri partner usiamo i dati di questo dispositivo per mostrare pubblicità e migliorare il "
     "gioco. "
     "Scopri come nei Termini di utilizzo e nell'Informativa sulla privacy.",
     "当社とパートナーは、広告の表示とゲームの改善のためにこの端末のデータを使用します。詳しくは利用規約とプ"
     "ライ"
     "バシーポリシーをご覧ください。",
     "당사와 파트너는 광고를 표시하고 게임을 개선하기 위해 이 기기의 데이터를 사용합니다. 자세한 내용은 "
     "이용약관과 "
     "개인정보 처리방침을 확인하세요.",
     "Nós e nossos parceiros usamos dados deste aparelho para mostrar anúncios e melhorar o jogo. Veja como "
     "nos "
     "Termos de Uso e na Política de Privacidade.",
     "Мы и наши партнёры используем данные этого устройства, чтобы показывать рекламу и улучшать игру. "
     "Подробнее — в Условиях использования и Политике конфиденциальности.",
     "Nosotros y nuestros socios usamos datos de este dispositivo para mostrar anuncios y mejorar el juego. "
     "Consulta cómo en los Términos de uso y la Política de privacidad.",
     "Biz ve iş ortaklarımız, reklam göstermek ve oyunu geliştirmek için bu cihazdaki verileri kullanırız. "
     "Nasıl kullandığımızı Kullanım Koşulları ve Gizlilik Politikası'nda okuyabilirsiniz.",
     "我们和合作伙伴会使用此设备的数据来展示广告并改进游戏。详情请参阅使用条款和隐私政策。"},
    {"gdpr_accepted_text", "You have accepted our Terms of Use and Privacy Policy.",
     "Du hast unsere Nutzungsbedingungen und Datenschutzerklärung akzeptiert.",
     "Vous avez accepté nos Conditions d'utilisation et notre Politique de confidentialité.",
     "Hai accettato i nostri Termini di utilizzo e l'Informativa sulla privacy.",
     "利用規約とプライバシーポリシーに同意済みです。", "이용약관과 개인정보 처리방침에 동의하셨습니다.",
     "Você aceitou nossos Termos de Uso e nossa Política de Privacidade.",
     "Вы приняли наши Условия использования и Политику конфиденциальности.",
     "Has aceptado nuestros Términos de uso y nuestra Política de privacidad.",
     "Kullanım Koşullarımızı ve Gizlilik Politikamızı kabul ettiniz.", "您已接受我们的使用条款和隐私政策。"},
    {"gdpr_terms", "Terms of Use", "Nutzungsbedingungen", "Conditions d'utilisation", "Termini di utilizzo",
     "利用規約", "이용약관", "Termos de Uso", "Условия использования", "Términos de uso",
     "Kullanım Koşulları", "使用条款"},
    {"gdpr_privacy", "Privacy Policy", "Datenschutzerklärung", "Politique de confidentialité",
     "Informativa sulla privacy", "プライバシーポリシー", "개인정보 처리방침", "Política de Privacidade",
     "Политика конфиденциальности", "Política de privacidad", "Gizlilik Politikası", "隐私政策"},
    {"gdpr_accept", "Accept", "Akzeptieren", "Accepter", "Accetta", "同意する", "동의", "Aceitar", "Принять",
     "Aceptar", "Kabul et", "接受"},
    {"gdpr_close", "Close", "Schließen", "Fermer", "Chiudi", "閉じる", "닫기", "Fechar", "Закрыть", "Cerrar",
     "Kapat", "关闭"},
};

// Makes one flat record per row, such as {"code": "gdpr_accept", "en": "Accept", "de":
// "Akzeptieren", ...}. The seven rows and the two links give nine records, in table order with the
// links last.
Json Localization() {
  Json records = Json::array();
  for (const auto& text : Texts) {
    Json record = Json::object();
    // Each column is copied by name, so a new language needs a member in Text, a value in every
    // row and a line here.
    record["code"] = text.code;
    record["en"] = text.en;
    record["de"] = text.de;
    record["fr"] = text.fr;
    record["it"] = text.it;
    record["jp"] = text.jp;
    record["ko"] = text.ko;
    record["pt"] = text.pt;
    record["ru"] = text.ru;
    record["sp"] = text.sp;
    record["tr"] = text.tr;
    record["zh"] = text.zh;
    records.push_back(std::move(record));
  }
  // A link is the same in every language.
  const auto& deployment = engine::Deployment::Current();
  // The link records have "en" as their only language column, so a lookup by another language
  // finds no entry of its own in them.
  records.push_back(Json{{"code", "gdpr_term_of_use_link"}, {"en", deployment.termsOfUseUrl}});
  records.push_back(Json{{"code", "gdpr_privacy_policy_link"}, {"en", deployment.privacyPolicyUrl}});
  return records;
}

Json Document() {
  Json document = Json::object();
  document["version"] = "";
  // An object without members rather than a missing key or null, so the section can still be read
  // as an object.
  document["game_config"] = Json::object();
  document["game_settings"] = Json{{"adjust_id", "desktop-attribution"}, {"live_version", "desktop"}};
  document["internals"] = Json{{"offline_time_enabled", true}};
  document["ad_config"] = Json{{"after_start", 30}, {"between_interstitial", 35}, {"after_rewarded", 45}};
  // The bidding values start with "desktop-bid" and the advert units do not, so the two sets share
  // no identifier: the banner is "desktop-bid-banner" in one and "desktop-banner" in the other.
  document["ad_internals"] = Json{{"amazon_app_id", "desktop-bidding"},
                                  {"amazon_banner_id", "desktop-bid-banner"},
                                  {"amazon_interstital_id", "desktop-bid-interstitial"},
                                  {"amazon_rewarded_id", "desktop-bid-rewarded"},
                                  {"banner_id", "desktop-banner"},
                                  {"interstitial_id", "desktop-interstitial"},
                                  {"rewarded_id", "desktop-rewarded"}};
  // One object per placement. The type has to agree with how the placement is used: "int_gameplay"
  // is an interstitial and "rew_refill" a rewarded advert.
  document["ads_placements"] =
      Json::array({Json{{"placement", "int_gameplay"}, {"status", "on"}, {"type", "interstitial"}},
                   Json{{"placement", "rew_refill"}, {"status", "on"}, {"type", "rewarded"}}});
  document["localization"] = Localization();
  return document;
}

}  // namespace

// The static local is built once even if several threads make the first call together, as the
// others wait for it. Should the building throw, the next call tries again. The reference stays
// valid until static objects are destroyed at exit.
const std::string& DefaultDocument() {
  static const std::string text = engine::JsonWriter::Dump(Document(), 2);
  return text;
}

}  // namespace desktop::backend
