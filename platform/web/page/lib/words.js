// The page's own words, in the game's eleven languages. Parents read the
// gate and the cards past it; children the rest.
import { ENGLISH } from "./words_en.js";

export const WORDS = {
  en: ENGLISH,
  fr: {
    leaveAsk: "Quitter le jeu ?", stay: "Rester", leave: "Quitter", film: "Un petit film…",
    seconds: "{n} s", skip: "Passer",
    gate: "Pour les adultes : touchez les nombres du plus petit au plus grand.",
    backToGame: "Retour au jeu",
    rateText: "Le jeu vous plaît ? Parlez-en à vos amis !", rateLink: "Ouvrir la page du jeu",
    shareText: "Partagez ce lien avec vos amis :", shareLink: "Le lien",
    moreText: "D'autres jeux arrivent bientôt.", moreLink: "La page du jeu",
    bye: "À bientôt !", again: "Rejouer", ok: "OK",
    lost: "La connexion est perdue. Le jeu continue avec ce qui est arrivé ; le reste viendra quand la connexion reviendra.",
    missing: "Certains fichiers du jeu manquent sur le serveur. Le jeu continue avec ce qui est arrivé.",
    damaged: "Certains fichiers du jeu sont arrivés abîmés. Ils sont téléchargés à nouveau ; le jeu continue en attendant."
  },
  de: {
    leaveAsk: "Das Spiel verlassen?", stay: "Bleiben", leave: "Verlassen", film: "Ein kleiner Film…",
    seconds: "{n} s", skip: "Überspringen",
    gate: "Für Erwachsene: Tippen Sie die Zahlen von der kleinsten bis zur größten an.",
    backToGame: "Zurück zum Spiel",
    rateText: "Gefällt Ihnen das Spiel? Erzählen Sie Ihren Freunden davon!", rateLink: "Seite des Spiels öffnen",
    shareText: "Teilen Sie diesen Link mit Ihren Freunden:", shareLink: "Der Link",
    moreText: "Weitere Spiele kommen bald.", moreLink: "Seite des Spiels",
    bye: "Bis bald!", again: "Noch einmal spielen", ok: "OK",
    lost: "Die Verbindung ist unterbrochen. Das Spiel geht mit dem weiter, was schon da ist; der Rest kommt, sobald die Verbindung zurück ist.",
    missing: "Einige Dateien des Spiels fehlen auf dem Server. Das Spiel geht mit dem weiter, was schon da ist.",
    damaged: "Einige Dateien des Spiels sind beschädigt angekommen. Sie werden neu geladen; das Spiel geht inzwischen weiter."
  },
  es: {
    leaveAsk: "¿Salir del juego?", stay: "Quedarme", leave: "Salir", film: "Una pequeña película…",
    seconds: "{n} s", skip: "Saltar",
    gate: "Para adultos: toque los números del más pequeño al más grande.",
    backToGame: "Volver al juego",
    rateText: "¿Le gusta el juego? ¡Cuénteselo a sus amigos!", rateLink: "Abrir la página del juego",
    shareText: "Comparta este enlace con sus amigos:", shareLink: "El enlace",
    moreText: "Pronto habrá más juegos.", moreLink: "La página del juego",
    bye: "¡Hasta pronto!", again: "Jugar otra vez", ok: "Vale",
    lost: "Se ha perdido la conexión. El juego sigue con lo que ya ha llegado; el resto llegará cuando vuelva la conexión.",
    missing: "Faltan algunos archivos del juego en el servidor. El juego sigue con lo que ya ha llegado.",
    damaged: "Algunos archivos del juego llegaron dañados. Se están descargando de nuevo; mientras tanto, el juego sigue."
  },
  it: {
    leaveAsk: "Uscire dal gioco?", stay: "Resta", leave: "Esci", film: "Un piccolo film…",
    seconds: "{n} s", skip: "Salta",
    gate: "Per gli adulti: toccate i numeri dal più piccolo al più grande.",
    backToGame: "Torna al gioco",
    rateText: "Vi piace il gioco? Parlatene ai vostri amici!", rateLink: "Apri la pagina del gioco",
    shareText: "Condividete questo link con i vostri amici:", shareLink: "Il link",
    moreText: "Altri giochi arriveranno presto.", moreLink: "La pagina del gioco",
    bye: "A presto!", again: "Gioca ancora", ok: "OK",
    lost: "La connessione si è interrotta. Il gioco continua con ciò che è arrivato; il resto arriverà quando la connessione tornerà.",
    missing: "Alcuni file del gioco mancano sul server. Il gioco continua con ciò che è arrivato.",
    damaged: "Alcuni file del gioco sono arrivati danneggiati. Vengono scaricati di nuovo; intanto il gioco continua."
  },
  ru: {
    leaveAsk: "Выйти из игры?", stay: "Остаться", leave: "Выйти", film: "Маленький фильм…",
    seconds: "{n} с", skip: "Пропустить",
    gate: "Для взрослых: нажмите на числа от меньшего к большему.",
    backToGame: "Вернуться в игру",
    rateText: "Вам нравится игра? Расскажите о ней друзьям!", rateLink: "Открыть страницу игры",
    shareText: "Поделитесь этой ссылкой с друзьями:", shareLink: "Ссылка",
    moreText: "Скоро будут новые игры.", moreLink: "Страница игры",
    bye: "До встречи!", again: "Играть снова", ok: "ОК",
    lost: "Соединение потеряно. Игра продолжается с тем, что уже загружено; остальное придёт, когда соединение вернётся.",
    missing: "Некоторых файлов игры нет на сервере. Игра продолжается с тем, что уже загружено.",
    damaged: "Некоторые файлы игры пришли повреждёнными. Они загружаются заново; игра тем временем продолжается."
  },
  ar: {
    leaveAsk: "هل تريد مغادرة اللعبة؟", stay: "البقاء", leave: "مغادرة", film: "فيلم قصير…",
    seconds: "{n} ث", skip: "تخطي",
    gate: "للكبار: المسوا الأرقام من الأصغر إلى الأكبر.",
    backToGame: "العودة إلى اللعبة",
    rateText: "هل تعجبكم اللعبة؟ أخبروا أصدقاءكم عنها!", rateLink: "فتح صفحة اللعبة",
    shareText: "شاركوا هذا الرابط مع أصدقائكم:", shareLink: "الرابط",
    moreText: "ألعاب أخرى قادمة قريبًا.", moreLink: "صفحة اللعبة",
    bye: "إلى اللقاء قريبًا!", again: "العب مرة أخرى", ok: "حسنًا",
    lost: "انقطع الاتصال. تستمر اللعبة بما وصل؛ وسيصل الباقي عند عودة الاتصال.",
    missing: "بعض ملفات اللعبة غير موجودة على الخادم. تستمر اللعبة بما وصل.",
    damaged: "وصلت بعض ملفات اللعبة تالفة. يجري تنزيلها من جديد؛ وتستمر اللعبة في الأثناء."
  },
  zh: {
    leaveAsk: "要离开游戏吗？", stay: "留下", leave: "离开", film: "一段小短片……",
    seconds: "{n} 秒", skip: "跳过",
    gate: "家长专用：请按从小到大的顺序点击数字。",
    backToGame: "返回游戏",
    rateText: "喜欢这个游戏吗？告诉你的朋友吧！", rateLink: "打开游戏页面",
    shareText: "把这个链接分享给朋友：", shareLink: "链接",
    moreText: "更多游戏即将推出。", moreLink: "游戏页面",
    bye: "下次见！", again: "再玩一次", ok: "好的",
    lost: "网络连接已断开。游戏会用已下载的内容继续；其余内容将在连接恢复后到来。",
    missing: "服务器上缺少游戏的部分文件。游戏会用已下载的内容继续。",
    damaged: "游戏的部分文件下载时已损坏，正在重新下载；游戏照常继续。"
  },
  ja: {
    leaveAsk: "ゲームをやめますか？", stay: "つづける", leave: "やめる", film: "みじかい ムービー…",
    seconds: "{n} 秒", skip: "スキップ",
    gate: "保護者の方へ：数字を小さい順にタップしてください。",
    backToGame: "ゲームにもどる",
    rateText: "このゲームは気に入りましたか？お友だちに教えてください！", rateLink: "ゲームのページを開く",
    shareText: "このリンクをお友だちとシェアしてください：", shareLink: "リンク",
    moreText: "ほかのゲームもまもなく登場します。", moreLink: "ゲームのページ",
    bye: "またね！", again: "もういちど あそぶ", ok: "OK",
    lost: "接続が切れました。届いた分でゲームは続きます。残りは接続が戻ると届きます。",
    missing: "サーバーにゲームのファイルの一部がありません。届いた分でゲームは続きます。",
    damaged: "ゲームのファイルの一部がこわれて届きました。もう一度ダウンロードしています。そのあいだもゲームは続きます。"
  },
  ko: {
    leaveAsk: "게임을 그만할까요?", stay: "계속하기", leave: "나가기", film: "짧은 영상…",
    seconds: "{n}초", skip: "건너뛰기",
    gate: "보호자용: 숫자를 작은 것부터 큰 순서로 눌러 주세요.",
    backToGame: "게임으로 돌아가기",
    rateText: "게임이 마음에 드시나요? 친구들에게 알려 주세요!", rateLink: "게임 페이지 열기",
    shareText: "이 링크를 친구들과 공유하세요:", shareLink: "링크",
    moreText: "더 많은 게임이 곧 나와요.", moreLink: "게임 페이지",
    bye: "또 만나요!", again: "다시 하기", ok: "확인",
    lost: "연결이 끊어졌습니다. 받은 것으로 게임은 계속됩니다. 나머지는 연결이 돌아오면 받습니다.",
    missing: "서버에 게임 파일 일부가 없습니다. 받은 것으로 게임은 계속됩니다.",
    damaged: "게임 파일 일부가 손상되어 도착했습니다. 다시 받는 중이며, 그동안 게임은 계속됩니다."
  },
  hi: {
    leaveAsk: "क्या खेल छोड़ना है?", stay: "रुकें", leave: "बाहर जाएँ", film: "एक छोटी फ़िल्म…",
    seconds: "{n} सेकंड", skip: "आगे बढ़ें",
    gate: "बड़ों के लिए: संख्याओं को सबसे छोटी से सबसे बड़ी तक क्रम से छुएँ।",
    backToGame: "खेल पर वापस जाएँ",
    rateText: "क्या आपको यह खेल पसंद है? अपने दोस्तों को बताइए!", rateLink: "खेल का पेज खोलें",
    shareText: "यह लिंक अपने दोस्तों के साथ साझा करें:", shareLink: "लिंक",
    moreText: "और खेल जल्द ही आ रहे हैं।", moreLink: "खेल का पेज",
    bye: "फिर मिलेंगे!", again: "फिर से खेलें", ok: "ठीक है",
    lost: "कनेक्शन टूट गया है। जो आ चुका है उससे खेल चलता रहेगा; बाकी कनेक्शन लौटने पर आएगा।",
    missing: "खेल की कुछ फ़ाइलें सर्वर पर नहीं हैं। जो आ चुका है उससे खेल चलता रहेगा।",
    damaged: "खेल की कुछ फ़ाइलें खराब होकर आईं। उन्हें फिर से डाउनलोड किया जा रहा है; तब तक खेल चलता रहेगा।"
  }
};

const RIGHT_TO_LEFT = new Set(["ar"]);

// The language the page shows for the game's `code`: English for one it lacks.
export function chooseLanguage(code) {
  return Object.prototype.hasOwnProperty.call(WORDS, code) ? code : "en";
}

export function isRightToLeft(code) { return RIGHT_TO_LEFT.has(code); }

// A word of `code`'s language, with {n} filled in; English, then the key
// itself, where it has none.
export function wordIn(code, key, n) {
  const text = WORDS[chooseLanguage(code)][key] || WORDS.en[key] || key;
  return n === undefined ? text : text.replace("{n}", n);
}
