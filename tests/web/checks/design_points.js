// Every point the browser checks tap, in the game's design space (768 x 1024,
// origin bottom left, as the headless scripts give them), and the regions
// they shoot (from the top left, as a screenshot's clip).
"use strict";

const W = 768, H = 1024;

const points = {
  menu: {
    play: [384, 200],
    language: [100, 310],
    sea: [30, 1000],  // nothing there: a tap that only touches the page
  },
  languages: { french: [180, 570] },
  levelScreen: {
    spa: [186, 770],
    makeup: [586, 770],
    wardrobe: [374, 348],  // the rate-us popup instead, until the game is rated
  },
  rateUs: { rate: [293, 391] },
  makeup: { firstItem: [150, 102] },
  wardrobe: {
    dresses: [70, 820],
    hair: [70, 607],
    item2: [722, 660],  // locked until a video is watched
    item4: [722, 410],
  },
};

const regions = {
  menuTitle: [100, 0, 568, 210],  // drawn in the chosen language
  item2Lock: [662, 366, 52, 52],  // the card's lock corner
};

module.exports = { W, H, points, regions };
