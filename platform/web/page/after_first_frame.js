// What the first frame does not wait for (game.js loads it after that
// frame): the page's words and the browser's back as the game's.
import { guardBack } from "./back_button.js";
import { pageWords } from "./overlay_words.js";

Module.page.useWords(pageWords());
guardBack(Module.page);
