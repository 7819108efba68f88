/*
 * Holds the screen texts as one compile-time table and hands it out as a read-only view, which
 * translate searches by key and then indexes by language column. A key is either the English text
 * itself or an identifier such as "agree-button". An unknown key is shown as it stands, so a
 * missing identifier would appear raw on the screen. Two keys may share an English text and still
 * differ elsewhere, as "Credits" and "CreditsScreen" do in Arabic. Each translation of a credits
 * line carries the same placeholder numbers as its English text.
 */
#include "game/texts/TranslationTable.h"

#include <algorithm>

namespace game {

namespace {

// Columns: en, ar, de, es, fr, it, ja, pt, ru, zh-cn, zh-tw.
// Rows stay sorted by key for the binary search; the static_assert below keeps them so.
constexpr std::array<TranslationRow, 35> rows = {{
    {"5 life gems added",
     {"5 life gems added", "تمت إضافة 5 جواهر حياة", "5 Lebensjuwelen erhalten",
      "5 gemas de vida añadidas", "5 gemmes de vie ajoutées", "5 gemme vita aggiunte",
      "ライフジェムを5個ゲット！", "5 gemas de vida adicionadas", "Добавлено 5 камней жизни",
      "已获得5颗生命宝石", "已獲得5顆生命寶石"}},
    {"Advertisement",
     {"Advertisement", "الإعلانات", "Werbung", "Publicidad", "Publicité", "Pubblicità", "広告",
      "Publicidade", "Реклама", "广告", "廣告"}},
    {"Average blipbashed per game",
     {"Average blipbashed per game", "متوسط الإصابات لكل لعبة", "Ø Treffer pro Spiel",
      "Media de aciertos por partida", "Emojis touchés par partie", "Media emoji colpite a partita",
      "1ゲームの平均ヒット数", "Média de acertos por jogo", "Среднее число попаданий за игру",
      "每局平均命中数", "每局平均命中數"}},
    {"Average response time",
     {"Average response time", "متوسط زمن الاستجابة", "Ø Reaktionszeit",
      "Tiempo medio de respuesta", "Temps de réaction moyen", "Tempo medio di reazione",
      "平均反応時間", "Tempo médio de resposta", "Среднее время реакции", "平均反应时间",
      "平均反應時間"}},
    {"Average score per game",
     {"Average score per game", "متوسط النتيجة لكل لعبة", "Ø Punktzahl pro Spiel",
      "Puntuación media por partida", "Score moyen par partie", "Punteggio medio a partita",
      "1ゲームの平均スコア", "Pontuação média por jogo", "Средний счёт за игру", "每局平均得分",
      "每局平均得分"}},
    {"Credits",
     {"Credits", "التنويهات", "Credits", "Créditos", "Crédits", "Riconoscimenti", "クレジット",
      "Créditos", "Спасибо", "鸣谢", "特別感謝"}},
    {"CreditsScreen",
     {"Credits", "شكر وتقدير", "Mitwirkende", "Créditos", "Crédits", "Riconoscimenti",
      "クレジット", "Créditos", "Авторы", "致谢", "致謝"}},
    {"Emoji from",
     {"Emoji from", "الرموز التعبيرية من", "Emojis von", "Emojis de", "Emojis de", "Emoji di",
      "絵文字提供", "Emojis de", "Эмодзи от", "表情来自", "表情符號來自"}},
    {"Game Over",
     {"Game Over", "انتهت اللعبة", "Game Over", "Game Over", "Partie terminée", "Game Over",
      "ゲームオーバー", "Fim do jogo", "Игра_oкончена", "游戏结束", "遊戲結束"}},
    {"Highest blipbashed",
     {"Highest blipbashed", "أعلى عدد من الإصابات", "Meiste Treffer", "Récord de aciertos",
      "Record d'emojis touchés", "Record di emoji colpite", "最高ヒット数", "Recorde de acertos",
      "Рекорд попаданий", "最高命中数", "最高命中數"}},
    {"Highest score",
     {"Highest score", "أعلى نتيجة", "Höchste Punktzahl", "Puntuación más alta", "Meilleur score",
      "Punteggio più alto", "最高スコア", "Maior pontuação", "Самый высокий балл", "最高分",
      "最高分"}},
    {"Language",
     {"Language", "اللغة", "Sprache", "Idioma", "Langue", "Lingua", "言語", "Idioma", "Язык",
      "语言", "語言"}},
    {"Life gems",
     {"Life gems", "جواهر الحياة", "Lebensjuwelen", "Gemas de vida", "Gemmes de vie",
      "Gemme vita", "ライフジェム", "Gemas de vida", "Камни жизни", "生命宝石", "生命寶石"}},
    {"Measurement",
     {"Measurement", "القياس", "Analyse", "Medición", "Mesure d'audience", "Misurazione",
      "利用状況の分析", "Medição", "Аналитика", "数据统计", "使用分析"}},
    {"More games",
     {"More games", "مزيد من الألعاب", "Mehr Spiele", "Más Juegos", "Plus de jeux",
      "Altri giochi", "他のゲーム", "Mais jogos", "Другие игры", "更多游戏", "更多遊戲"}},
    {"Most crushed",
     {"Most crushed", "الأكثر إصابة", "Am häufigsten getroffen", "Más acertados",
      "Les plus touchés", "Le più colpite", "よくヒットした絵文字", "Mais acertados",
      "Топ попаданий", "最常命中", "最常命中"}},
    {"My Account",
     {"My Account", "حسابي", "Mein Konto", "Mi cuenta", "Mon compte", "Il mio account",
      "マイアカウント", "Minha conta", "Мой аккаунт", "我的账户", "我的帳戶"}},
    {"Play at least 5 games",
     {"Play at least 5 games", "العب 5 ألعاب على الأقل", "Spiele mindestens 5 Runden",
      "Juega al menos 5 partidas", "Jouez au moins 5 parties", "Gioca almeno 5 partite",
      "5ゲーム以上プレイしよう", "Jogue pelo menos 5 partidas", "Сыграйте хотя бы 5 игр",
      "至少玩5局", "至少玩5局"}},
    {"Rate/Comment",
     {"Rate/Comment", "تقييم/ تعليق", "Bewerten/Kommentieren", "Valora/Opina",
      "Évaluer/Commenter", "Valuta/Commenta", "評価/コメント", "Classificar/Comentar",
      "Оценить/Коммент", "评分/评论", "評分／評論"}},
    {"Reset",
     {"Reset", "إعادة ضبط", "Zurücksetzen", "Reiniciar", "Réinitialiser", "Azzera", "リセット",
      "Redefinir", "Сбросить", "重置", "重設"}},
    {"Revive",
     {"Revive", "إحياء", "Wiederbeleben", "Revivir", "Ressusciter", "Rianima", "復活",
      "Reviver", "Возродиться", "复活", "復活"}},
    {"Scoreboard",
     {"Scoreboard", "لوحة النتائج", "Punktetafel", "Marcador", "Tableau des scores",
      "Punteggi", "スコアボード", "Placar", "Таблица результатов", "记分板", "計分板"}},
    {"Settings",
     {"Settings", "الإعدادات", "Einstellungen", "Ajustes", "Paramètres", "Impostazioni", "設定",
      "Configurações", "Настройки", "设置", "設定"}},
    {"Shop",
     {"Shop", "تسوق", "Einkaufen", "Tienda", "Boutique", "Negozio", "ショップ", "Comprar",
      "Магазин", "商店", "商店"}},
    {"Tap",
     {"Tap", "أنقر", "Antippen", "Toca", "Toucher", "Tocca", "タップ", "Toque", "Жмите", "点击",
      "輕觸"}},
    {"Tap to Match",
     {"Tap to Match", "انقر للموافقة", "Zum Kombinieren antippen", "Toca y Combina",
      "Trouvez la paire", "Tocca per abbinare", "タップしてマッチ", "Toque para igualar",
      "Нажмите, чтобы собрать", "点击配对", "點選以配對"}},
    {"Total blipbashed",
     {"Total blipbashed", "مجموع الإصابات", "Treffer gesamt", "Aciertos totales",
      "Emojis touchés au total", "Emoji colpite in totale", "合計ヒット数", "Total de acertos",
      "Всего попаданий", "总命中数", "總命中數"}},
    {"advertisement-para",
     {"Ads keep this game free. Allow our ad partner to use your device's advertising ID to "
      "show ads that suit you. Switch off to see non-personalised ads.",
      "الإعلانات تبقي هذه اللعبة مجانية. اسمح لشريكنا الإعلاني باستخدام معرّف الإعلانات في "
      "جهازك لعرض إعلانات تناسبك. أوقف المفتاح لعرض إعلانات غير مخصصة.",
      "Werbung hält dieses Spiel kostenlos. Erlaube unserem Werbepartner, die Werbe-ID deines "
      "Geräts zu nutzen, um dir passende Anzeigen zu zeigen. Ausgeschaltet siehst du nicht "
      "personalisierte Werbung.",
      "Los anuncios mantienen este juego gratis. Permite que nuestro socio publicitario use el "
      "ID de publicidad de tu dispositivo para mostrarte anuncios a tu medida. Desactívalo para "
      "ver anuncios no personalizados.",
      "La publicité garde ce jeu gratuit. Autorisez notre partenaire publicitaire à utiliser "
      "l'identifiant publicitaire de votre appareil pour vous montrer des annonces adaptées. "
      "Désactivé, vous verrez des annonces non personnalisées.",
      "La pubblicità mantiene gratuito questo gioco. Consenti al nostro partner pubblicitario di "
      "usare l'ID pubblicità del tuo dispositivo per mostrarti annunci adatti a te. Disattivalo "
      "per vedere annunci non personalizzati.",
      "広告のおかげでこのゲームは無料で遊べます。広告パートナーが端末の広告IDを使って、"
      "あなたに合った広告を表示することを許可してください。オフにすると、"
      "パーソナライズされていない広告が表示されます。",
      "Os anúncios mantêm este jogo gratuito. Permita que nosso parceiro de anúncios use o ID de "
      "publicidade do seu aparelho para mostrar anúncios do seu interesse. Desative para ver "
      "anúncios não personalizados.",
      "Реклама позволяет играть бесплатно. Разрешите нашему рекламному партнёру использовать "
      "рекламный идентификатор устройства, чтобы показывать подходящую вам рекламу. Если "
      "выключить, реклама не будет персонализированной.",
      "广告让这款游戏保持免费。允许我们的广告合作伙伴使用您设备的广告标识符，"
      "为您展示合适的广告。关闭后将显示非个性化广告。",
      "廣告讓這款遊戲保持免費。允許我們的廣告合作夥伴使用您裝置的廣告識別碼，"
      "為您顯示合適的廣告。關閉後將顯示非個人化廣告。"}},
    {"agree-button",
     {"I Agree", "أوافق", "Zustimmen", "Acepto", "J'accepte", "Accetto", "同意する", "Concordo",
      "Принимаю", "我同意", "我同意"}},
    {"consent-title",
     {"Your privacy choices", "خيارات الخصوصية", "Deine Datenschutz-Einstellungen",
      "Tus opciones de privacidad", "Vos choix de confidentialité",
      "Le tue scelte sulla privacy", "プライバシーの設定", "Suas escolhas de privacidade",
      "Ваши настройки конфиденциальности", "您的隐私选择", "您的隱私選擇"}},
    // The credits' attribution lines: {1}, {2} ... stand for names and
    // licences, which the screen fills in as they stand.
    {"credit-emoji",
     {"Emoji: {1}, © {2} and other contributors, under {3}, drawn from the {4} color font ({5}).",
      "الرموز التعبيرية: {1}، © {2} ومساهمون آخرون، بموجب {3}، مأخوذة من خط الألوان {4} ({5}).",
      "Emojis: {1}, © {2} und weitere Mitwirkende, unter {3}, aus der Farbschrift {4} ({5}).",
      "Emojis: {1}, © {2} y otros colaboradores, bajo {3}, tomados de la fuente en color {4} ({5}).",
      "Emojis : {1}, © {2} et d’autres contributeurs, sous {3}, tirés de la police en couleur {4} ({5}).",
      "Emoji: {1}, © {2} e altri collaboratori, con licenza {3}, tratte dal font a colori {4} ({5}).",
      "絵文字：{1}、© {2} およびその他の貢献者、{3} のもとで提供。カラーフォント {4}（{5}）より。",
      "Emojis: {1}, © {2} e outros colaboradores, sob {3}, extraídos da fonte colorida {4} ({5}).",
      "Эмодзи: {1}, © {2} и другие участники, по лицензии {3}, взяты из цветного шрифта {4} ({5}).",
      "表情符号：{1}，© {2} 及其他贡献者，采用 {3} 许可，取自彩色字体 {4}（{5}）。",
      "表情符號：{1}，© {2} 及其他貢獻者，採用 {3} 授權，取自彩色字型 {4}（{5}）。"}},
    {"credit-lettering",
     {"Lettering: {1}, by the {2} project, under the {3}.",
      "الخط: {1}، من مشروع {2}، بموجب {3}.",
      "Schrift: {1}, vom Projekt {2}, unter der {3}.",
      "Tipografía: {1}, del proyecto {2}, bajo la {3}.",
      "Typographie : {1}, du projet {2}, sous {3}.",
      "Caratteri: {1}, del progetto {2}, con licenza {3}.",
      "文字：{1}（{2} プロジェクト）、{3} のもとで提供。",
      "Tipografia: {1}, do projeto {2}, sob a {3}.",
      "Шрифт: {1}, проект {2}, по лицензии {3}.",
      "字体：{1}，来自 {2} 项目，采用 {3}。",
      "字型：{1}，來自 {2} 專案，採用 {3}。"}},
    {"credit-own-work",
     {"Buttons, icons and the tap sound: drawn and synthesised for this game.",
      "الأزرار والأيقونات وصوت النقر: رُسمت وصُنعت خصيصًا لهذه اللعبة.",
      "Knöpfe, Symbole und der Tippton: für dieses Spiel gezeichnet und erzeugt.",
      "Botones, iconos y el sonido de toque: dibujados y sintetizados para este juego.",
      "Boutons, icônes et son de toucher : dessinés et synthétisés pour ce jeu.",
      "Pulsanti, icone e suono del tocco: disegnati e sintetizzati per questo gioco.",
      "ボタン、アイコン、タップ音：このゲームのために描画・合成。",
      "Botões, ícones e o som de toque: desenhados e sintetizados para este jogo.",
      "Кнопки, значки и звук касания: нарисованы и синтезированы для этой игры.",
      "按钮、图标和点击音效：为本游戏绘制与合成。",
      "按鈕、圖示和點擊音效：為本遊戲繪製與合成。"}},
    {"measurement-para",
     {"Allow the collection of anonymous usage data, such as the screens you visit, to help us "
      "improve the game. Nothing that identifies you is shared.",
      "اسمح بجمع بيانات استخدام مجهولة، مثل الشاشات التي تزورها، لمساعدتنا على تحسين اللعبة. "
      "لا نشارك أي شيء يكشف هويتك.",
      "Erlaube die Erfassung anonymer Nutzungsdaten, etwa welche Bildschirme du öffnest, damit "
      "wir das Spiel verbessern können. Nichts, was dich identifiziert, wird weitergegeben.",
      "Permite la recogida de datos de uso anónimos, como las pantallas que visitas, para "
      "ayudarnos a mejorar el juego. No compartimos nada que te identifique.",
      "Autorisez la collecte de données d'utilisation anonymes, comme les écrans consultés, pour "
      "nous aider à améliorer le jeu. Rien qui vous identifie n'est partagé.",
      "Consenti la raccolta di dati d'uso anonimi, come le schermate che visiti, per aiutarci a "
      "migliorare il gioco. Nulla che ti identifichi viene condiviso.",
      "ゲームの改善のため、開いた画面などの匿名の利用データの収集を許可してください。"
      "あなたを特定できる情報は共有しません。",
      "Permita a coleta de dados de uso anônimos, como as telas que você visita, para nos ajudar "
      "a melhorar o jogo. Nada que identifique você é compartilhado.",
      "Разрешите сбор анонимных данных об использовании, например какие экраны вы открываете, "
      "чтобы мы могли улучшать игру. Данные, по которым вас можно узнать, не передаются.",
      "允许收集匿名使用数据（例如您访问的页面），帮助我们改进游戏。"
      "不会分享任何可识别您身份的信息。",
      "允許收集匿名使用資料（例如您瀏覽的畫面），協助我們改善遊戲。"
      "不會分享任何可識別您身分的資訊。"}},
    {"record-kept-aside",
     {"Save damaged, starting afresh",
      "الحفظ تالف، نبدأ من جديد",
      "Spielstand defekt, Neustart",
      "Partida dañada, empezamos de nuevo",
      "Sauvegarde abîmée, on repart à zéro",
      "Salvataggio danneggiato, si riparte",
      "セーブデータ破損：最初から",
      "Jogo salvo danificado, recomeçando",
      "Сохранение повреждено, начнём заново",
      "存档已损坏，重新开始",
      "存檔已損毀，重新開始"}},
}};

// Stops the build when a new row is put in the wrong place, because a binary search over unsorted
// rows could miss keys that are present. It also notices a row removed without lowering the array
// size: the spare last element would have an empty key, which sorts before "record-kept-aside". It
// does not look at the texts. A comma lost between two of them joins the literals, moves the later
// languages one column to the left and leaves the last one empty, and a row with too few texts
// likewise ends in empty columns that fall back to English.
static_assert(std::is_sorted(rows.begin(), rows.end(),
                             [](const TranslationRow& a, const TranslationRow& b) {
                                 // Has to order keys just as the lookup in Translations.cpp does,
                                 // with the plain comparison of string_view. That compares bytes,
                                 // not letters in dictionary order: digits come before capitals
                                 // and capitals before small letters, so "5 life gems added" leads
                                 // the table and "Total blipbashed" stands before
                                 // "advertisement-para". A key that is the start of another comes
                                 // first, as "Tap" does before "Tap to Match". Equal neighbours
                                 // pass this check, and the lookup would then find only the first
                                 // of them.
                                 return a.key < b.key;
                             }),
              "rows must stay sorted by key");

}  // namespace

// The rows have static storage, so the span and the texts reached through it stay valid for the
// whole run and callers may keep views without copying. The span carries its own length, so adding
// a row means changing the array size above and nothing in the callers.
std::span<const TranslationRow> translationTable() {
    return rows;
}

}  // namespace game
