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

  // Painting: the draw list of one frame (app/render/DrawList.h), replayed on the canvas's 2D
  // context. Commands are bytes, their numbers doubles, their texts joined by \u0001.
  sg_paint: function (ops, count, numbers, strings) {
    var screen = Module.sgContext || (Module.sgContext = Module.canvas.getContext('2d'));
    var ctx = screen;
    var n = numbers >> 3, s = 0;
    var texts = UTF8ToString(strings).split('\u0001');
    var F = HEAPF64;
    function rgba(k) {
      return 'rgba(' + Math.round(F[k] * 255) + ',' + Math.round(F[k + 1] * 255) + ',' +
             Math.round(F[k + 2] * 255) + ',' + F[k + 3] + ')';
    }
    function fontOf(size, bold, face) {
      return (bold ? 'bold ' : '') + size + 'px "' + face + '", "DejaVu Sans", sans-serif';
    }
    // An image of the canvas's size for a layer or a sprite, kept from frame to frame.
    function image(name) {
      var images = Module.sgImages || (Module.sgImages = {});
      var w = screen.canvas.width, h = screen.canvas.height;
      var c = images[name];
      if (!c) c = images[name] = document.createElement('canvas');
      if (c.width !== w || c.height !== h) { c.width = w; c.height = h; c.version = undefined; }
      return c;
    }
    var layers = [], group = null, rule = 'nonzero', subPath = false;
    function arcFrom(x, y, r, a) {
      if (subPath) ctx.moveTo(x + r * Math.cos(a), y + r * Math.sin(a));
      subPath = false;
    }
    function stops(g, k) {
      var count = F[k];
      for (var j = 0; j < count; ++j) g.addColorStop(F[k + 1 + j * 5], rgba(k + 2 + j * 5));
      ctx.fillStyle = ctx.strokeStyle = g;
      return k + 1 + count * 5;
    }
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.beginPath();
    var quarter = Math.PI / 2;
    run(0, count);
    ctx.restore();

    function run(from, to) {
    for (var i = from; i < to; ++i) {
      switch (HEAPU8[ops + i]) {
        case 0: ctx.save(); break;
        case 1: ctx.restore(); break;
        case 2: ctx.rect(F[n], F[n + 1], F[n + 2], F[n + 3]); n += 4; break;
        case 3: {  // a rounded rectangle, as the desktop draws it: four quarter arcs
          var x = F[n], y = F[n + 1], w = F[n + 2], h = F[n + 3];
          var r = Math.max(0, Math.min(F[n + 4], w / 2, h / 2));
          ctx.moveTo(x + w - r, y);
          ctx.arc(x + w - r, y + r, r, -quarter, 0);
          ctx.arc(x + w - r, y + h - r, r, 0, quarter);
          ctx.arc(x + r, y + h - r, r, quarter, 2 * quarter);
          ctx.arc(x + r, y + r, r, 2 * quarter, 3 * quarter);
          ctx.closePath();
          n += 5; break;
        }
        case 4:
          ctx.moveTo(F[n] + F[n + 2], F[n + 1]);
          ctx.arc(F[n], F[n + 1], F[n + 2], 0, 2 * Math.PI);
          ctx.closePath();
          n += 3; break;
        case 5: ctx.moveTo(F[n], F[n + 1]); subPath = false; n += 2; break;
        case 6: ctx.lineTo(F[n], F[n + 1]); n += 2; break;
        case 7: ctx.fillStyle = ctx.strokeStyle = rgba(n); n += 4; break;
        case 8: {
          var g = ctx.createLinearGradient(0, F[n], 0, F[n + 1]);
          g.addColorStop(0, rgba(n + 2));
          g.addColorStop(1, rgba(n + 6));
          ctx.fillStyle = ctx.strokeStyle = g;
          n += 10; break;
        }
        case 9: ctx.lineWidth = F[n]; n += 1; break;
        case 10: ctx.lineCap = 'round'; break;
        case 11: ctx.fill(rule); ctx.beginPath(); break;
        case 12: ctx.fill(rule); break;
        case 13: ctx.stroke(); ctx.beginPath(); break;
        case 14: {  // the current colour, or the layer just drawn, over the whole canvas, faded
          ctx.save();
          ctx.globalAlpha *= F[n];
          ctx.setTransform(1, 0, 0, 1, 0, 0);
          if (group) { ctx.drawImage(group, 0, 0); group = null; }
          else ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
          ctx.restore();
          n += 1; break;
        }
        case 15: {  // one line, its capitals' middle at y
          var size = F[n + 2];
          ctx.font = fontOf(size, F[n + 3], 'DejaVu Sans');
          var anchor = F[n + 4];
          ctx.textAlign = anchor === 0 ? 'left' : anchor === 2 ? 'right' : 'center';
          ctx.textBaseline = 'alphabetic';
          ctx.fillText(texts[s], F[n], F[n + 1] + 0.365 * size);
          n += 5; s += 1; break;
        }
        case 16: {  // text wrapped into a box, its lines centred on the box's middle
          var bx = F[n], by = F[n + 1], bw = F[n + 2], bh = F[n + 3];
          var tsize = F[n + 4] * F[n + 5], align = F[n + 7];
          ctx.save();
          ctx.fillStyle = rgba(n + 8);
          ctx.font = fontOf(tsize, F[n + 6], texts[s + 1] || 'DejaVu Sans');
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
          var lead = tsize * 1.2;
          var top = by + bh / 2 - (lines.length - 1) * lead / 2;
          var tx = align === 0 ? bx : align === 2 ? bx + bw : bx + bw / 2;
          for (var l = 0; l < lines.length; ++l) ctx.fillText(lines[l], tx, top + l * lead);
          ctx.restore();
          n += 12; s += 2; break;
        }
        case 17: {  // an icon: a square as large as fits, centred in its box
          var icons = Module.sgIcons || (Module.sgIcons = {});
          var name = texts[s];
          if (!icons[name]) {
            icons[name] = new Image();
            icons[name].src = 'Icons/' + encodeURIComponent(name) + '.svg';
          }
          var ix = F[n], iy = F[n + 1], iw = F[n + 2], ih = F[n + 3];
          var side = Math.min(iw, ih);
          if (icons[name].complete && icons[name].naturalWidth > 0)
            ctx.drawImage(icons[name], ix + (iw - side) / 2, iy + (ih - side) / 2, side, side);
          n += 4; s += 1; break;
        }
        case 18: ctx.clip(rule); ctx.beginPath(); break;
        case 19:
          ctx.bezierCurveTo(F[n], F[n + 1], F[n + 2], F[n + 3], F[n + 4], F[n + 5]);
          n += 6; break;
        case 20: case 21:
          arcFrom(F[n], F[n + 1], F[n + 2], F[n + 3]);
          ctx.arc(F[n], F[n + 1], F[n + 2], F[n + 3], F[n + 4], HEAPU8[ops + i] === 21);
          n += 5; break;
        case 22: ctx.closePath(); break;
        case 23: subPath = true; break;
        case 24: ctx.beginPath(); break;
        case 25: ctx.translate(F[n], F[n + 1]); n += 2; break;
        case 26: ctx.scale(F[n], F[n + 1]); n += 2; break;
        case 27: ctx.rotate(F[n]); n += 1; break;
        case 28:
          ctx.transform(F[n], F[n + 1], F[n + 2], F[n + 3], F[n + 4], F[n + 5]);
          n += 6; break;
        case 29: ctx.lineJoin = 'round'; break;
        case 30: {
          var dashes = [];
          for (var d = 0; d < F[n + 1]; ++d) dashes.push(F[n + 2 + d]);
          ctx.setLineDash(dashes);
          ctx.lineDashOffset = F[n];
          n += 2 + dashes.length; break;
        }
        case 31: rule = F[n] ? 'evenodd' : 'nonzero'; n += 1; break;
        case 32:
          n = stops(ctx.createLinearGradient(F[n], F[n + 1], F[n + 2], F[n + 3]), n + 4);
          break;
        case 33:
          n = stops(ctx.createRadialGradient(F[n], F[n + 1], F[n + 2], F[n + 3], F[n + 4],
                                             F[n + 5]), n + 6);
          break;
        case 34: {  // a layer of its own, in the same frame and clip-free
          var layer = image('layer' + layers.length).getContext('2d');
          layer.setTransform(1, 0, 0, 1, 0, 0);
          layer.clearRect(0, 0, layer.canvas.width, layer.canvas.height);
          layer.setTransform(ctx.getTransform());
          layer.fillStyle = ctx.fillStyle; layer.strokeStyle = ctx.strokeStyle;
          layer.lineWidth = ctx.lineWidth; layer.lineCap = ctx.lineCap;
          layer.lineJoin = ctx.lineJoin;
          layers.push(ctx);
          ctx = layer;
          ctx.beginPath();
          break;
        }
        case 35: group = ctx.canvas; ctx = layers.pop(); break;
        case 36: {  // a sprite: drawn once into its image, then copied while its version holds
          var version = F[n], length = F[n + 1], numberCount = F[n + 2], textCount = F[n + 3];
          n += 4;
          var sprite = image('sprite');
          if (sprite.version !== version) {
            var outer = ctx;
            ctx = sprite.getContext('2d');
            ctx.save();
            ctx.setTransform(outer.getTransform());
            ctx.beginPath();
            run(i + 1, i + 1 + length);
            ctx.restore();
            ctx = outer;
            sprite.version = version;
          } else {
            n += numberCount; s += textCount;
          }
          ctx.save();
          ctx.setTransform(1, 0, 0, 1, 0, 0);
          ctx.drawImage(sprite, 0, 0);
          ctx.restore();
          i += length; break;
        }
      }
    }
    }
  },
});
