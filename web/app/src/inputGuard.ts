// Written into the page's head by the build, so that it runs before the form is parsed. The page
// paints the form before the app has started; until the app marks the form ready, the form takes
// no input, so that nothing typed or ticked there is lost. (`inert` would do the same, but lifting
// it restyles every element of the form in one long task.)
const refusedInput = ['keydown', 'beforeinput', 'mousedown', 'click', 'drop'];

function refuseWhileLoading(event: Event): void {
    const form = document.getElementById('sheet');
    if (form?.getAttribute('aria-busy') !== 'true' || !(event.target instanceof Node) || !form.contains(event.target))
        return;
    // Moving the focus changes nothing, and the keyboard must not be trapped.
    if (event instanceof KeyboardEvent && event.key === 'Tab')
        return;
    event.preventDefault();
    event.stopImmediatePropagation();
}

for (const type of refusedInput)
    window.addEventListener(type, refuseWhileLoading, { capture: true });
