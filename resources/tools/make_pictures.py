#!/usr/bin/env python3
# Writes the formula, symbol and button-kind pictures into resources/pictures/.
#
#   resources/tools/make_pictures.py BUILD_DIR/resources/glyph_outlines
#
# Letters are laid out with their unhinted advances and written as outlines (glyph_outlines), so
# the pictures need no font and look alike at every scale. Each picture is given in its drawing
# size; the drawing is centred on its button and clipped by it, so the content stays in the middle.
import os, subprocess, functools, sys
OUT=os.path.join(os.path.dirname(os.path.abspath(__file__)),'..','pictures')
_m=subprocess.Popen([sys.argv[1]],stdin=subprocess.PIPE,stdout=subprocess.PIPE,stderr=subprocess.DEVNULL,text=True,env=dict(os.environ,QT_QPA_PLATFORM='offscreen'))
@functools.lru_cache(None)
def glyphs(s,size,italic):
    _m.stdin.write(f'{size} {int(italic)} {s}\n'); _m.stdin.flush()
    a=float(_m.stdout.readline()); d=_m.stdout.readline().strip()
    return a,d
def adv(s,size,italic): return glyphs(s,size,italic)[0]
def r(v): return f'{v:.2f}'.rstrip('0').rstrip('.')
def esc(s): return s.replace('&','&amp;').replace('<','&lt;')
def textel(x,y,s,size,italic,bold=False):
    d=glyphs(s,size,italic)[1]
    return f'<path transform="translate({r(x)} {r(y)})" d="{d}"/><!-- {esc(s)} -->'
def line(x1,y1,x2,y2,w=1):
    return f'<line x1="{r(x1)}" y1="{r(y1)}" x2="{r(x2)}" y2="{r(y2)}" stroke="black" stroke-width="{r(w)}"/>'
def path(d,w=1):
    return f'<path d="{d}" fill="none" stroke="black" stroke-width="{r(w)}" stroke-linejoin="round" stroke-linecap="round"/>'

class Box:
    def __init__(s,width,render): s.width=width; s.render=render
def T(s,size,y,italic=False,kern=0.0,bold=False):
    w=adv(s,size,italic)+kern
    return Box(w,lambda x:[textel(x,y,s,size,italic,bold)])
def G(w): return Box(w,lambda x:[])
def H(*boxes):
    w=sum(b.width for b in boxes)
    def rend(x):
        out=[]
        for b in boxes: out+=b.render(x); x+=b.width
        return out
    return Box(w,rend)
def V(*boxes):   # stacked at the same x (sub and sup), width = widest
    w=max(b.width for b in boxes)
    return Box(w,lambda x:sum((b.render(x) for b in boxes),[]))
def C(*boxes):   # stacked and centred (limits)
    w=max(b.width for b in boxes)
    return Box(w,lambda x:sum((b.render(x+(w-b.width)/2) for b in boxes),[]))
def X(x0,size,y,bar=None,sub=None,sup=None,letter='x',italic=True,bw=None):
    """a letter with optional bar (y), subscript box, superscript box"""
    base=T(letter,size,y,italic)
    parts=[base]
    def rend(x):
        out=base.render(x)
        if bar is not None:
            out.append(line(x+size*0.12,bar,x+base.width+size*0.06,bar,bw or max(0.9,size/15)))
        return out
    b=Box(base.width,rend)
    scripts=[s for s in (sub,sup) if s]
    if scripts: return H(b,V(*scripts))
    return b
def Frac(num,den,y,pad=1.5,w=1):
    wd=max(num.width,den.width)+2*pad
    return Box(wd,lambda x:num.render(x+(wd-num.width)/2)+den.render(x+(wd-den.width)/2)+[line(x+0.5,y,x+wd-0.5,y,w)])
def Root(inner,top,bottom,w=1):
    hook=9
    def rend(x):
        mid=bottom-(bottom-top)*0.38
        d=f'M{r(x+0.8)},{r(mid+1)} L{r(x+2.6)},{r(mid)} L{r(x+5.2)},{r(bottom)} L{r(x+hook)},{r(top)} L{r(x+hook+inner.width+2)},{r(top)}'
        return [path(d,w)]+inner.render(x+hook+1)
    return Box(inner.width+hook+3,rend)
def Pm(size,cy,w=1.1):  # plus-minus drawn with lines, centred at cy; width ~0.55em
    a=size*0.27
    def rend(x):
        cx=x+size*0.3
        return [line(cx-a,cy-a*0.35,cx+a,cy-a*0.35,w), line(cx,cy-a*1.35,cx,cy+a*0.65,w), line(cx-a,cy+a*1.25,cx+a,cy+a*1.25,w)]
    return Box(size*0.6,rend)

def svg(name,W,Hh,title,box=None,extra=(),dx=0.0):
    items=[]
    if box is not None: items+=box.render((W-box.width)/2+dx)
    items+=list(extra)
    body='\n'.join('    '+i for i in items)
    s=f'''<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{Hh}" viewBox="0 0 {W} {Hh}">
  <title>{title}</title>
  <g fill="black" stroke="none">
{body}
  </g>
</svg>
'''
    open(os.path.join(OUT,name),'w').write(s)
    print(name, 'content width', round(box.width,1) if box else '-', 'of', W)

SUB=0.24  # subscript drop, in ems
def sub(s,size,y,subsize,italic=True): return T(s,subsize,y+size*SUB,italic)
def xbar(size,y,barw=None): return X(0,size,y,bar=y-size*0.46-max(1.6,size*0.13),bw=barw)
def xi(size,y,ss): return H(T('x',size,y,True),sub('i',size,y,ss))
def dx(size,y,_=None): return H(T('Δ',size,y),T('x',size,y,True))
def dxi(size,y,ss): return H(T('Δ',size,y),xi(size,y,ss))
def dxi2(size,y,ss,supy=None):
    return H(T('Δ',size,y),T('x',size,y,True),V(sub('i',size,y,ss),T('2',ss,supy if supy is not None else y-size*0.38)))
def sx(size,y,ss): return H(T('S',size,y,True),sub('x',size,y,ss))
def sxbar(size,y,ss):
    sy=y+size*SUB
    return H(T('S',size,y,True),X(0,ss,sy,bar=sy-ss*0.46-1.3,bw=0.8))
def kv(size,y,ss): return H(T('k',size,y,True),sub('v',size,y,ss))
def eq(size,y,g=2): return H(G(g),T('=',size,y),G(g))

# the measurement window's column headings
svg('Form1_BitBtn1.svg',15,18,'x с индексом i: коэффициент трения в опыте', xi(13,10.8,9), dx=-0.5)
svg('Form1_BitBtn2.svg',8,10,'x с чертой: среднее значение серии', xbar(10,8.5,0.9), dx=-0.3)

# the formula column of the processing window
sig=C(T('n',11,12.5,True), T('Σ',25,34), H(T('i',11,44.5,True),T('=1',11,44.5)))
svg('Form3_BitBtn1.svg',94,50,'x с чертой равно сумме x i от i равного 1 до n, делённой на n',
    H(xbar(18,30), eq(18,30), sig, G(1), xi(18,30,12), G(1), T('/',18,31), G(1), T('n',18,30,True)))
svg('Form3_BitBtn3.svg',98,30,'дельта x i равно x i минус x с чертой',
    H(dxi(15,19.5,10), eq(15,19.5), xi(15,19.5,10), G(2), T('−',15,19.5), G(2), xbar(15,19.5)))
svg('Form3_BitBtn2.svg',44,30,'дельта x i в квадрате', dxi2(18,20,12))
svg('Form3_BitBtn4.svg',167,40,'S x равно квадратному корню из суммы квадратов отклонений, делённой на n минус 1',
    H(sx(17,26,11), eq(17,26), Root(H(T('Σ',17,26), dxi2(17,26,11,supy=18.5), G(1), T('/',17,27), T('(',17,26),
      T('n',17,26,True), G(1.5), T('−',17,26), G(1.5), T('1',17,26), T(')',17,26)), 7, 31)))
svg('Form3_BitBtn6.svg',91,32,'S x с чертой равно S x, делённому на квадратный корень из n',
    H(sxbar(16,21,11), eq(16,21), sx(16,21,11), G(1), T('/',16,22), G(1), Root(T('n',16,21,True), 9, 23.5)))
svg('Form3_BitBtn7.svg',94,29,'дельта x равно t гамма n, умноженному на S x с чертой',
    H(dx(16,19,), eq(16,19), T('t',16,19,True), sub('γ,n',16,19,11), G(2), T('·',16,19), G(2), sxbar(16,19,11)))
svg('Form3_BitBtn5.svg',121,29,'k v равно дельта x, делённому на x с чертой, умноженному на 100 процентов',
    H(kv(14,19,10), eq(14,19), T('(',14,19), dx(14,19), G(1), T('/',14,20), G(1), xbar(14,19), T(')',14,19),
      G(2), T('·',14,19), G(2), T('100%',14,19)))

# the summary table's headings
svg('Form3_BitBtn11.svg',12,17,'x с чертой: среднее значение серии', xbar(13,13), dx=-0.5)
svg('Form3_BitBtn12.svg',30,26,'дельта x i: отклонение', dxi(14,17.5,10))
svg('Form3_BitBtn17.svg',33,32,'дельта x i в квадрате: квадрат отклонения', dxi2(14,20.5,10))
svg('Form3_BitBtn13.svg',26,25,'S x: среднеквадратическое отклонение наблюдений', sx(15,16.5,10))
svg('Form3_BitBtn14.svg',26,26,'S x с чертой: среднеквадратическое отклонение результата', sxbar(14,16.5,10))
svg('Form3_BitBtn15.svg',24,20,'дельта x: максимальная погрешность', dx(15,15.5))
svg('Form3_BitBtn16.svg',25,26,'k v: относительная погрешность', kv(15,16.5,10))

# the result group
svg('Form3_BitBtn18.svg',82,20,'x равно x с чертой плюс-минус дельта x',
    H(T('x',14,14.5,True), eq(14,14.5), xbar(14,14.5), G(2), T('±',14,14.5), G(2), dx(14,14.5)))
# pixel-aligned on an 8 x 16 button, where the drawing lies 4 px left and half a pixel up
pm=[line(5,7,10,7,1), line(7.5,3.5,7.5,10.5,1), line(5,13,10,13,1)]
for b in ('Form3_BitBtn19.svg','Form3_BitBtn20.svg'):
    svg(b,16,17,'плюс-минус',None,pm)

# the stock glyphs of the button kinds, 16 x 16, green
GREEN='#008000'
def gsvg(name,title,body):
    open(os.path.join(OUT,name),'w').write(f'''<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">
  <title>{title}</title>
{body}
</svg>
''')
tick='fill="none" stroke="%s" stroke-linecap="round" stroke-linejoin="round"' % GREEN
gsvg('glyph_ok.svg','одна зелёная галочка',
  f'  <path d="M3,8.5 L6.5,12 L13,4" stroke-width="2.6" {tick}/>')
gsvg('glyph_all.svg','две зелёные галочки',
  f'  <path d="M1.5,7.5 L4,10 L8.5,3.5" stroke-width="2" {tick}/>\n  <path d="M6.5,10 L9,12.5 L14.5,5" stroke-width="2" {tick}/>')
gsvg('glyph_ignore.svg','зелёный бегущий человечек',
  f'''  <circle cx="10.5" cy="2.6" r="1.7" fill="{GREEN}"/>
  <path d="M9.5,5 L7.5,9.5" stroke-width="2.2" {tick}/>
  <path d="M4.5,6.5 L7,5 L9.5,5 L11,7.5 L13.5,8" stroke-width="1.6" {tick}/>
  <path d="M7.5,9.5 L10.5,11 L10,14.5" stroke-width="1.8" {tick}/>
  <path d="M7.5,9.5 L5.5,12.5 L2,13" stroke-width="1.8" {tick}/>''')
gsvg('glyph_retry.svg','две зелёные изогнутые стрелки',
  f'''  <path d="M2.5,7 A5.5,5.5 0 0 1 11.5,3.5" stroke-width="1.8" {tick}/>
  <path d="M13.8,1.5 L13.5,6.5 L8.8,5.2 Z" fill="{GREEN}"/>
  <path d="M13.5,9 A5.5,5.5 0 0 1 4.5,12.5" stroke-width="1.8" {tick}/>
  <path d="M2.2,14.5 L2.5,9.5 L7.2,10.8 Z" fill="{GREEN}"/>''')
