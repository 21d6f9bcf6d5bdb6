// A phone held sideways shows the picture asking to turn it upright
// (page.css), and the game rests meanwhile as in a hidden tab. Once the game
// runs, start() tells it how the phone is held, then each change of it.
export function watchTurn(win, isSideways, tell) {
  let told = false;
  const check = () => {
    const sideways = isSideways();
    if (sideways !== told) tell((told = sideways));
  };
  return function start() {
    win.addEventListener("resize", check);
    check();
  };
}
