// The page around the game: the emscripten module's settings, the loading
// card until the first frame, and the service worker that keeps the game
// playable offline.
'use strict';
(function () {
  var loading = document.getElementById('loading');
  var loadingText = document.getElementById('loading-text');
  var canvas = document.getElementById('canvas');

  window.Module = {
    canvas: canvas,
    // The game's log lines; warnings and errors of the game go to printErr.
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    setStatus: function () {},
    onFirstFrame: function () {
      loading.classList.add('gone');
      setTimeout(function () { loading.hidden = true; }, 400);
    },
    onAbort: function (what) {
      loading.hidden = false;
      loading.classList.remove('gone');
      loadingText.textContent = 'The game stopped. Reload the page to play on.';
      console.error('sudoku: aborted', what);
    },
    sudokuStopped: function () {
      loading.hidden = false;
      loading.classList.remove('gone');
      loadingText.textContent = 'Sudoku has closed. Reload the page to play again.';
    }
  };

  // The canvas takes the keyboard, so the back key (Escape) reaches the game.
  canvas.addEventListener('pointerdown', function () { canvas.focus(); });

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (error) {
        console.warn('sudoku: no offline copy (service worker not registered)', error);
      });
    });
  }
})();
