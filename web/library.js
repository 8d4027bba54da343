// library.js: what the game asks of the browser: persistent storage, Web Audio, the online
// state, the page's size, and painting on the page's canvas.
mergeInto(LibraryManager.library, {
  // Persistent storage: one localStorage entry per key of the game's store.
  sg_store_get: function (key) {
    var value = window.localStorage.getItem('slidegate/' + UTF8ToString(key));
    if (value === null) return 0;
    var bytes = lengthBytesUTF8(value) + 1;
    var out = _malloc(bytes);
    stringToUTF8(value, out, bytes);
    return out;
  },
  sg_store_set: function (key, value) {
    try {
      window.localStorage.setItem('slidegate/' + UTF8ToString(key), UTF8ToString(value));
      return 1;
    } catch (e) {
      return 0;  // over the quota, or storage refused by the browser
    }
  },
  sg_store_delete: function (key) {
    var name = 'slidegate/' + UTF8ToString(key);
    var had = window.localStorage.getItem(name) !== null;
    window.localStorage.removeItem(name);
    return had ? 1 : 0;
  },
  sg_store_keys: function () {
    var keys = [];
    for (var i = 0; i < window.localStorage.length; ++i) {
      var name = window.localStorage.key(i);
      if (name.indexOf('slidegate/') === 0) keys.push(name.substring(10));
    }
    var text = keys.join('\n');
    var bytes = lengthBytesUTF8(text) + 1;
    var out = _malloc(bytes);
    stringToUTF8(text, out, bytes);
    return out;
  },

  sg_online: function () {
    return navigator.onLine ? 1 : 0;
  },

  // Web Audio: clips are uploaded once as 16-bit samples; each voice is a buffer source
  // through its own gain. Browsers only let sound start after a gesture: the page resumes the
  // context on the first touch, click or key.
  sg_audio_clip: function (id, channels, rate, samples, frames) {
    var audio = Module.sgAudio || (Module.sgAudio = {clips: {}, voices: {}});
    if (!audio.context) {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return 0;
      audio.context = new Context();
    }
    var buffer = audio.context.createBuffer(channels, Math.max(frames, 1), rate);
    var base = samples >> 1;
    for (var c = 0; c < channels; ++c) {
      var data = buffer.getChannelData(c);
      for (var i = 0; i < frames; ++i) data[i] = HEAP16[base + i * channels + c] / 32768;
    }
    audio.clips[id] = buffer;
    return 1;
  },
  sg_audio_start: function (voice, clip, volume, pitch, loop) {
    var audio = Module.sgAudio;
    if (!audio || !audio.clips[clip]) return 0;
    var source = audio.context.createBufferSource();
    var gain = audio.context.createGain();
    source.buffer = audio.clips[clip];
    source.loop = !!loop;
    source.playbackRate.value = pitch;
    gain.gain.value = volume;
    source.connect(gain).connect(audio.context.destination);
    var v = {source: source, gain: gain, started: audio.context.currentTime, offset: 0,
             pitch: pitch, paused: false, ended: false, loop: !!loop};
    source.onended = function () { if (!v.paused) v.ended = true; };
    source.start();
    audio.voices[voice] = v;
    return 1;
  },
  sg_audio_set: function (voice, volume, pitch) {
    var v = Module.sgAudio && Module.sgAudio.voices[voice];
    if (!v) return;
    if (volume >= 0) v.gain.gain.value = volume;
    if (pitch > 0) { v.source.playbackRate.value = pitch; v.pitch = pitch; }
  },
  sg_audio_pause: function (voice, pause) {
    var audio = Module.sgAudio;
    var v = audio && audio.voices[voice];
    if (!v || v.ended || v.paused === !!pause) return;
    if (pause) {
      v.paused = true;
      v.offset += (audio.context.currentTime - v.started) * v.pitch;
      v.source.stop();
    } else {
      var source = audio.context.createBufferSource();
      source.buffer = v.source.buffer;
      source.loop = v.loop;
      source.playbackRate.value = v.pitch;
      source.connect(v.gain);
      source.onended = function () { if (!v.paused) v.ended = true; };
      var length = source.buffer.duration;
      source.start(0, v.loop ? v.offset % length : Math.min(v.offset, length));
      v.source = source;
      v.started = audio.context.currentTime;
      v.paused = false;
    }
  },
  sg_audio_stop: function (voice) {
    var audio = Module.sgAudio;
    var v = audio && audio.voices[voice];
    if (!v) return;
    v.paused = true;
    try { v.source.stop(); } catch (e) {}
    delete audio.voices[voice];
  },
  sg_audio_playing: function (voice) {
    var v = Module.sgAudio && Module.sgAudio.voices[voice];
    return v && !v.paused && !v.ended ? 1 : 0;
  },

  // The canvas's size in device pixels, kept equal to its size on the page.
  sg_page_size: function (out) {
    var canvas = Module.canvas;
    var ratio = window.devicePixelRatio || 1;
    var w = Math.max(1, Math.round(canvas.clientWidth * ratio));
    var h = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== w || canvas.height !== h) { canvas.width = w; canvas.height = h; }
    HEAP32[out >> 2] = w;
    HEAP32[(out >> 2) + 1] = h;
    HEAPF64[(out + 8) >> 3] = ratio;
  },

  // Painting: the draw list of one frame, replayed on the canvas's 2D context.
  sg_paint: function (ops, count, numbers, strings) {
    var ctx = Module.sgContext || (Module.sgContext = Module.canvas.getContext('2d'));
    var n = numbers >> 3, s = 0;
    var texts = UTF8ToString(strings).split('\u0001');
    function color(k) {
      return 'rgba(' + Math.round(HEAPF64[k] * 255) + ',' + Math.round(HEAPF64[k + 1] * 255) +
             ',' + Math.round(HEAPF64[k + 2] * 255) + ',' + HEAPF64[k + 3] + ')';
    }
    for (var i = 0; i < count; ++i) {
      switch (HEAPU8[ops + i]) {
        case 0: ctx.save(); break;
        case 1: ctx.restore(); break;
        case 2: ctx.fillStyle = color(n); ctx.fillRect(HEAPF64[n + 4], HEAPF64[n + 5],
                                                      HEAPF64[n + 6], HEAPF64[n + 7]);
          n += 8; break;
        case 3:  // a rounded rectangle
          ctx.fillStyle = color(n);
          ctx.beginPath();
          var x = HEAPF64[n + 4], y = HEAPF64[n + 5], w = HEAPF64[n + 6], h = HEAPF64[n + 7];
          var r = Math.min(HEAPF64[n + 8], w / 2, h / 2);
          ctx.moveTo(x + r, y);
          ctx.arcTo(x + w, y, x + w, y + h, r);
          ctx.arcTo(x + w, y + h, x, y + h, r);
          ctx.arcTo(x, y + h, x, y, r);
          ctx.arcTo(x, y, x + w, y, r);
          ctx.closePath();
          ctx.fill();
          n += 9; break;
        case 4:  // text wrapped into a box: colour, box, size, bold, alignment
          ctx.fillStyle = color(n);
          var bx = HEAPF64[n + 4], by = HEAPF64[n + 5], bw = HEAPF64[n + 6], bh = HEAPF64[n + 7];
          var size = HEAPF64[n + 8], bold = HEAPF64[n + 9], align = HEAPF64[n + 10];
          var face = texts[s + 1] || 'DejaVu Sans';
          ctx.font = (bold ? 'bold ' : '') + size + 'px "' + face + '", sans-serif';
          ctx.textAlign = align === 0 ? 'left' : align === 2 ? 'right' : 'center';
          ctx.textBaseline = 'middle';
          var lines = [];
          texts[s].split('\n').forEach(function (para) {
            var line = '';
            para.split(' ').forEach(function (word) {
              var next = line ? line + ' ' + word : word;
              if (line && ctx.measureText(next).width > bw) { lines.push(line); line = word; }
              else line = next;
            });
            lines.push(line);
          });
          var lead = size * 1.2;
          var top = by + bh / 2 - (lines.length - 1) * lead / 2;
          var tx = align === 0 ? bx : align === 2 ? bx + bw : bx + bw / 2;
          for (var l = 0; l < lines.length; ++l) ctx.fillText(lines[l], tx, top + l * lead);
          n += 11; s += 2; break;
        case 5:  // a circle
          ctx.fillStyle = color(n);
          ctx.beginPath();
          ctx.arc(HEAPF64[n + 4], HEAPF64[n + 5], HEAPF64[n + 6], 0, 2 * Math.PI);
          ctx.fill();
          n += 7; break;
        case 6:  // an icon: a square as large as fits, centred in its box
          var icons = Module.sgIcons || (Module.sgIcons = {});
          var name = texts[s];
          if (!icons[name]) {
            icons[name] = new Image();
            icons[name].src = 'Icons/' + encodeURIComponent(name) + '.svg';
          }
          var ix = HEAPF64[n], iy = HEAPF64[n + 1], iw = HEAPF64[n + 2], ih = HEAPF64[n + 3];
          var side = Math.min(iw, ih);
          if (icons[name].complete && icons[name].naturalWidth > 0)
            ctx.drawImage(icons[name], ix + (iw - side) / 2, iy + (ih - side) / 2, side, side);
          n += 4; s += 1; break;
      }
    }
  },
});
