// Sound that starts, and starts again, on a phone: a browser resumes an
// audio context only inside a tap's end (iOS: touchend or click) or a key,
// and may leave it suspended or "interrupted" after a call or the
// background. Every such gesture wakes it while the game is seen.
export const WAKE_EVENTS = ["touchend", "pointerup", "click", "keydown"];

export function wantsWaking(context, unseen) {
  return !!context && context.state !== "running" && context.state !== "closed" && !unseen;
}

// contextOf() gives the context once the game's sound has opened it;
// unseen() is true while the game rests. Capture listeners: they run before
// anything on the page can stop the event.
export function wakeAudioOnGestures(target, contextOf, unseen) {
  const wake = () => {
    const context = contextOf();
    // Inside the gesture's own handler, or iOS refuses.
    if (wantsWaking(context, unseen())) context.resume().catch(() => {});
  };
  for (const type of WAKE_EVENTS) target.addEventListener(type, wake, { capture: true });
  return wake;
}
